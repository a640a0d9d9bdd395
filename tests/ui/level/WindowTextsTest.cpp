// The screens as a player opens them in the running game, with the texts the code fills in
// (dish, staff and decoration names, prices, counts): every text shown fits its box in each
// language at both text sizes. The template test covers the texts a template holds; this one
// the texts only the running game writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/render/TextLayout.h"
#include "framework/language/TextSizeManager.h"
#include "tests/framework/templates/ScreenRules.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/decoration/DecorationComponents.h"
#include "ui/level/LevelComponents.h"
#include "ui/menu/MenuComponents.h"
#include "ui/staff/StaffComponents.h"

namespace {

class WindowTexts : public test::HomeGame {
 protected:
  static void Register() {
    RegisterLevelComponents();
    RegisterStaffComponents();
    RegisterDecorationComponents();
    RegisterMenuComponents();
  }
  WindowTexts() { Register(); }
  std::string RunScript(const std::string& text) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    if (!eng::AutomationScript::Parse(text, "window-texts", commands, error)) return error;
    eng::ScriptRunner script(*engine, std::move(commands), "window-texts", false);
    if (!run->StepUntil([&] { return script.Finished(); }, 25 * 60)) return "the script did not finish";
    return script.ExitCode() == 0 ? "" : script.Message();
  }
  // Every shown text of the scene that does not fit its box, at each text size.
  std::vector<std::string> Spills(const std::string& where) {
    std::vector<eng::Text*> texts;
    for (size_t i = 0; engine->GetScene().Root(i); ++i) {
      std::vector<eng::Text*> some;
      engine->GetScene().Root(i)->GetComponentsInChildren(some, false);
      texts.insert(texts.end(), some.begin(), some.end());
    }
    EXPECT_FALSE(texts.empty()) << where;
    std::vector<std::string> found;
    for (TextSize size : {TextSize::Normal, TextSize::Large}) {
      eng::TextLayout::SetTextScale(TextSizeManager::ScaleOf(size));
      for (eng::Text* t : texts) {
        const std::string spill = screen_rules::Overflow(t->GetText(), t->Style(), t->GetNode()->Size());
        if (!spill.empty())
          found.push_back(where + (size == TextSize::Large ? ", large text: \"" : ", normal text: \"") +
                          t->GetNode()->Path() + "\" \"" + t->GetText() + "\": " + spill);
      }
    }
    eng::TextLayout::SetTextScale(1.0f);
    return found;
  }
};

TEST_F(WindowTexts, EveryShownTextFitsInTheOpenScreensInEachLanguageAtBothSizes) {
  const struct {
    const char* name;
    Language language;
    int flag, pick;  // the stored language flag and three-way choice
  } languages[] = {{"English", Language::English, 0, 1},
                   {"Vietnamese", Language::Vietnamese, 1, 2},
                   {"Chinese", Language::Chinese, 0, 0}};
  const struct {
    const char* open;
    const char* close;
  } screens[] = {{"PanelHome/Menu", "PanelMenu/Quit"},
                 {"PanelHome/Staff", "PanelStaff/Quit"},
                 {"PanelHome/Renovation", "PanelRenovation/Quit"},
                 {"PanelHome/Level", "PanelRestaurant/Quit"}};
  bool first = true;
  for (const auto& language : languages) {
    SCOPED_TRACE(language.name);
    if (!first) {
      run.reset();
      engine.reset();
      test::ResetHomeGame();
      Register();
    }
    first = false;
    eng::Prefs::SetInt(LanguageManager::kLanguageKey, language.flag);
    eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, language.pick);
    Start();
    ASSERT_EQ(LanguageManager::sLanguage(), language.language);
    for (const std::string& f : Spills(std::string(language.name) + ", home screen")) ADD_FAILURE() << f;
    for (const auto& s : screens) {
      ASSERT_EQ(RunScript(std::string("tap ") + s.open + "\nwait 0.6\n"), "");
      for (const std::string& f : Spills(std::string(language.name) + ", " + s.open)) ADD_FAILURE() << f;
      ASSERT_EQ(RunScript(std::string("tap ") + s.close + "\nwait 0.4\n"), "");
    }
  }
}

}  // namespace
