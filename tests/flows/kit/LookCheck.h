#pragma once
// The look of a screen for the "looks" tests: the frame written to a PNG for a person to open,
// and every picture below `root` drawn from the sprite catalogue, every keyed label filled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/display/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageCompoment.h"

namespace test {

inline void CaptureAndCheckLook(eng::Engine& engine, eng::Node& root, const std::string& file, const std::string& name) {
  std::string error;
  EXPECT_TRUE(eng::Screen::Of(engine).CaptureNow(file, error)) << error;
  std::vector<eng::Image*> images;
  root.GetComponentsInChildren(images);
  for (eng::Image* img : images)
    EXPECT_FALSE(img->ShowsPlaceholder()) << name << ": " << img->GetNode()->Path() << " \"" << img->Sprite() << "\"";
  std::vector<LanguageCompoment*> labels;
  root.GetComponentsInChildren(labels);
  for (LanguageCompoment* l : labels) {
    if (eng::Text* t = l->GetComponent<eng::Text>()) {
      EXPECT_FALSE(t->GetText().empty()) << name << ": " << l->GetNode()->Path() << " \"" << l->languageKey << "\"";
    }
  }
}

}  // namespace test
