#pragma once
// Fills the text or image widget on its node from the language table when it starts.
#include <string>

#include "engine/core/Component.h"

enum class LanguageCompomentType { Text = 0, Image = 1, TextMesh = 2 };

class LanguageCompoment : public eng::Component {
 public:
  LanguageCompomentType compomentType = LanguageCompomentType::Text;
  std::string languageKey;
  float fontScale = 1.0f;  // applied to the font size in English only

  // Text: the localized text (font size scaled first in English); Image: the localized
  // sprite at its native size. A missing widget logs "Type of Text not find : " + node name.
  void Init();

 protected:
  void Start() override { Init(); }
};
