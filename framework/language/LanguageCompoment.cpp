/*
 * Looks up the key in the language table and puts the result into the widget beside it. A found
 * widget returns from the switch; a missing one breaks out of it to the error log.
 */
#include "framework/language/LanguageCompoment.h"

#include "engine/base/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"

void LanguageCompoment::Init() {
  switch (compomentType) {
    case LanguageCompomentType::Image: {
      eng::Image* image = GetComponent<eng::Image>();
      if (!image) break;
      image->SetSprite(LanguageManager::GetSprite(languageKey));
      image->SetNativeSize();
      return;
    }
    case LanguageCompomentType::Text: {
      eng::Text* text = GetComponent<eng::Text>();
      if (!text) break;
      // Scales the size the widget has now, so running Init twice scales twice: 40 at 0.5 becomes
      // 20, then 10.
      if (LanguageManager::sLanguage() == Language::English)
        text->SetFontSize(static_cast<int>(fontScale * static_cast<float>(text->FontSize())));
      text->SetText(LanguageManager::GetText(languageKey));
      return;
    }
    case LanguageCompomentType::TextMesh:
      return;
  }
  eng::Log::Error("Type of Text not find : " + Name());
}
