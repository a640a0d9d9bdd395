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
#include "data/models/Decoration.h"
#include "data/models/Dish.h"
#include "data/models/Staff.h"
#include "ui/decoration/DecorationComponents.h"
#include "ui/decoration/DecorationItem.h"
#include "ui/decoration/PanelDecoration.h"
#include "ui/level/LevelComponents.h"
#include "ui/menu/DishItem.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/PanelDish.h"
#include "ui/staff/PanelStaffDescribe.h"
#include "ui/staff/StaffComponents.h"
#include "ui/staff/StaffItem.h"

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
  // A new game in the language of the stored flag and three-way choice (a game already started
  // is ended first, as a restart does).
  void StartIn(int flag, int pick) {
    if (engine) {
      run.reset();
      engine.reset();
      test::ResetHomeGame();
      Register();
    }
    eng::Prefs::SetInt(LanguageManager::kLanguageKey, flag);
    eng::Prefs::SetInt(LanguageManager::kLanguagePickKey, pick);
    Start();
  }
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
  // The first shown component of type T in the scene.
  template <class T>
  T* FirstShown() {
    for (size_t i = 0; engine->GetScene().Root(i); ++i) {
      std::vector<T*> found;
      engine->GetScene().Root(i)->GetComponentsInChildren(found, false);
      if (!found.empty()) return found[0];
    }
    return nullptr;
  }
  // Every one of `texts` that would not fit the box of `widget`, at each text size.
  static std::vector<std::string> Misfits(const eng::Text* widget, const std::vector<std::string>& texts,
                                          const std::string& where) {
    std::vector<std::string> found;
    if (!widget) return {where + ": no text widget"};
    for (TextSize size : {TextSize::Normal, TextSize::Large}) {
      eng::TextLayout::SetTextScale(TextSizeManager::ScaleOf(size));
      for (const std::string& text : texts) {
        const std::string spill = screen_rules::Overflow(text, widget->Style(), widget->GetNode()->Size());
        if (!spill.empty())
          found.push_back(where + (size == TextSize::Large ? ", large text: \"" : ", normal text: \"") + text +
                          "\": " + spill);
      }
    }
    eng::TextLayout::SetTextScale(1.0f);
    return found;
  }
  // Every one of `texts` that best fit would set in the box of `widget` below `least` units
  // (a name shrunk until a phone shows it too small to read), at the normal text size.
  static std::vector<std::string> Shrunk(const eng::Text* widget, const std::vector<std::string>& texts, int least,
                                         const std::string& where) {
    if (!widget) return {where + ": no text widget"};
    std::vector<std::string> found;
    const eng::Vec2 box = widget->GetNode()->Size();
    for (const std::string& text : texts) {
      const int size = eng::TextLayout::Layout(text, widget->Style(), 1.0f, box.x, box.y).fontPixels;
      if (size < least) found.push_back(where + ": \"" + text + "\" set at " + std::to_string(size));
    }
    return found;
  }
  template <class Model, class Field>
  static std::vector<std::string> Column(Field field) {
    std::vector<std::string> out;
    for (const auto* row : DataManager::GetModle<Model>().data) out.push_back(field(row->data));
    return out;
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
  for (const auto& language : languages) {
    SCOPED_TRACE(language.name);
    StartIn(language.flag, language.pick);
    ASSERT_EQ(LanguageManager::sLanguage(), language.language);
    for (const std::string& f : Spills(std::string(language.name) + ", home screen")) ADD_FAILURE() << f;
    for (const auto& s : screens) {
      ASSERT_EQ(RunScript(std::string("tap ") + s.open + "\nwait 0.6\n"), "");
      for (const std::string& f : Spills(std::string(language.name) + ", " + s.open)) ADD_FAILURE() << f;
      ASSERT_EQ(RunScript(std::string("tap ") + s.close + "\nwait 0.4\n"), "");
    }
  }
}

// Every name, duty and description of the language's tables (not only the rows a screen happens
// to show) fits the list rows and the windows that show it, at both text sizes.
TEST_F(WindowTexts, EveryTableTextFitsTheRowsAndWindowsThatShowItInEachLanguage) {
  const struct {
    const char* name;
    int flag, pick;
  } languages[] = {{"English", 0, 1}, {"Vietnamese", 1, 2}, {"Chinese", 0, 0}};
  for (const auto& language : languages) {
    SCOPED_TRACE(language.name);
    StartIn(language.flag, language.pick);
    const std::vector<std::string> dishNames = Column<Dish>([](const DishData& d) { return d.name; });
    const std::vector<std::string> dishTexts = Column<Dish>([](const DishData& d) { return d.describe; });
    const std::vector<std::string> staffNames = Column<Staff>([](const StaffData& d) { return d.name; });
    const std::vector<std::string> duties = Column<Staff>([](const StaffData& d) { return d.duty; });
    const std::vector<std::string> staffTexts = Column<Staff>([](const StaffData& d) { return d.describe; });
    const std::vector<std::string> decoNames = Column<Decoration>([](const DecorationData& d) { return d.name; });
    const std::vector<std::string> decoTexts = Column<Decoration>([](const DecorationData& d) { return d.describe; });
    ASSERT_GT(decoNames.size(), 100u);
    std::vector<std::string> bad;
    auto add = [&](std::vector<std::string> more) { bad.insert(bad.end(), more.begin(), more.end()); };

    ASSERT_EQ(RunScript("tap PanelHome/Menu\nwait 0.6\n"), "");
    DishItem* row = FirstShown<DishItem>();
    ASSERT_NE(row, nullptr);
    add(Misfits(row->nameText.Get(), dishNames, "menu row name"));
    ASSERT_EQ(RunScript("tap PanelMenu/Frame/List/Content/DishItem\nwait 0.6\n"), "");
    PanelDish* dish = FirstShown<PanelDish>();
    ASSERT_NE(dish, nullptr);
    add(Misfits(dish->nameText.Get(), dishNames, "dish window name"));
    add(Misfits(dish->describeText.Get(), dishTexts, "dish window description"));
    ASSERT_EQ(RunScript("tap PanelDish/Frame/Quit\nwait 0.4\ntap PanelMenu/Quit\nwait 0.4\n"), "");

    ASSERT_EQ(RunScript("tap PanelHome/Staff\nwait 0.6\n"), "");
    StaffItem* cell = FirstShown<StaffItem>();
    ASSERT_NE(cell, nullptr);
    add(Misfits(cell->nameText, staffNames, "staff row name"));
    add(Misfits(cell->dutyText, duties, "staff row duty"));
    ASSERT_EQ(RunScript("tap PanelStaff/Panel/List/Content/fwy_cf1\nwait 0.6\n"), "");
    PanelStaffDescribe* staff = FirstShown<PanelStaffDescribe>();
    ASSERT_NE(staff, nullptr);
    add(Misfits(staff->nameText, staffNames, "staff window name"));
    add(Misfits(staff->dutyText, duties, "staff window duty"));
    add(Misfits(staff->describeText, staffTexts, "staff window description"));
    ASSERT_EQ(RunScript("tap PanelStaffDescribe/Panel/Quit\nwait 0.4\ntap PanelStaff/Quit\nwait 0.4\n"), "");

    ASSERT_EQ(RunScript("tap PanelHome/Renovation\nwait 0.6\n"), "");
    DecorationItem* item = FirstShown<DecorationItem>();
    ASSERT_NE(item, nullptr);
    add(Misfits(item->nameText, decoNames, "decoration cell name"));
    // A long name wraps in its cell rather than shrinking: at least 5/6 of its own size.
    add(Shrunk(item->nameText, decoNames, item->nameText->Style().fontSize * 5 / 6, "decoration cell name"));
    item->Btn_Click();  // what a tap on the cell does
    ASSERT_EQ(RunScript("wait 0.6\n"), "");
    PanelDecoration* deco = FirstShown<PanelDecoration>();
    ASSERT_NE(deco, nullptr);
    add(Misfits(deco->nameText, decoNames, "decoration window name"));
    add(Misfits(deco->describe, decoTexts, "decoration window description"));
    for (size_t i = 0; i < bad.size() && i < 40; ++i) ADD_FAILURE() << bad[i];
    EXPECT_TRUE(bad.empty()) << bad.size() << " texts do not fit";
  }
}

}  // namespace
