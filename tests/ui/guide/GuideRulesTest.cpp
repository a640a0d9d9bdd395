// How the tour's steps answer the player: a forced step takes taps on its target only, a
// typing tip is finished by the first tap, "skip" at any step ends the tour with the game
// playable, a step that does not exist is ignored, and a lifted object draws as before once
// its step is over.
#include <set>
#include <string>
#include <utility>

#include "data/models/Decoration.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/store/SPrefs.h"
#include "data/tables/GuideData.h"
#include "engine/base/Log.h"
#include "engine/widgets/Canvas.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/tables/Table.h"
#include "tests/ui/guide/GuideTour.h"
#include "ui/guide/GuideSteps.h"
#include "ui/staff/PanelStaff.h"

namespace {

using test::GuideTour;

// Follows the tour until step `index` of the main chain shows (its target found).
void Reach(GuideTour& t, int index) {
  std::set<std::pair<std::string, int>> seen;
  ASSERT_TRUE(t.Follow(
      [index] {
        const auto cur = GuideMgr::Inst().Current();
        if (cur != std::pair<std::string, int>{"Level", index}) return false;
        const GuideItem* step = GuideMgr::Step("Level", index);
        return step->forcePathInHierarchy.empty() || GuideMgr::Inst().ForcedTarget();
      },
      seen))
      << "Level step " << index;
}

TEST_F(GuideTour, AForcedStepTakesTapsOnItsTargetOnlyAndTheFirstTapFinishesTheTip) {
  StartGuided();
  Reach(*this, 2);  // the order bubble
  Seconds(0.7);
  Tap(home->GetObject("Staff"));
  Seconds(0.3);
  EXPECT_EQ(UIManager::GetUI<PanelStaff>(), nullptr) << "the staff button is under the overlay";
  TapOverlayAway();
  TapOverlayAway();
  EXPECT_EQ(Mgr().Current(), (std::pair<std::string, int>{"Level", 2}));
  eng::Node* order = Mgr().ForcedTarget();
  Table* table = order->Parent()->Parent()->GetComponent<Table>();
  ASSERT_NE(table, nullptr);
  Tap(order);
  EXPECT_EQ(table->state, Table::State::Cooking) << "the bubble did its own work";
  ASSERT_EQ(Mgr().Current(), (std::pair<std::string, int>{"Level", 3})) << "and completed the step";

  // Step 3 is tapped anywhere; right after it shows, its tip is still being typed.
  const std::string tip = GuideMgr::Step("Level", 3)->tipText;
  ASSERT_TRUE(Overlay()->IsTyping());
  TapOverlayAway();
  EXPECT_EQ(Mgr().Current(), (std::pair<std::string, int>{"Level", 3})) << "the first tap only ends the typing";
  EXPECT_EQ(Overlay()->ShownTip(), tip);
  TapOverlayAway();
  EXPECT_EQ(Mgr().Current().second, 4);
}

TEST_F(GuideTour, ALiftedObjectDrawsAsBeforeOnceItsStepIsOver) {
  StartGuided();
  // Step 3 lifts the first table, which has a canvas of its own.
  eng::Node* tableNode = engine->GetScene().Find(GuideMgr::Step("Level", 3)->guidePathInHierarchy[0]);
  ASSERT_NE(tableNode, nullptr);
  auto* canvas = tableNode->GetComponent<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  const int savedOrder = canvas->SortingOrder();
  const std::string savedLayer = canvas->SortingLayerName();
  Reach(*this, 3);
  EXPECT_EQ(canvas->SortingLayerName(), GuideMgr::kSortingLayer);
  // Only shown, not to be tapped: a tap on it reaches the overlay (the table's own button,
  // which opens the decoration window, stays quiet).
  Overlay()->FinishTyping();
  Tap(tableNode);
  Seconds(0.3);
  EXPECT_EQ(UIManager::ShowUICount(), 2) << "no window but the home screen and the overlay";
  Reach(*this, 4);
  EXPECT_EQ(tableNode->GetComponent<eng::Canvas>(), canvas) << "its own canvas stays";
  EXPECT_EQ(canvas->SortingLayerName(), savedLayer);
  EXPECT_EQ(canvas->SortingOrder(), savedOrder);
  eng::Node* meal = Mgr().ForcedTarget();
  ASSERT_NE(meal->GetComponent<eng::Canvas>(), nullptr) << "the forced bubble is lifted";
  Tap(meal);
  run->Step();
  run->Step();
  EXPECT_EQ(meal->GetComponent<eng::Canvas>(), nullptr) << "the canvas it was given is gone";
}

TEST_F(GuideTour, AStepThatDoesNotExistIsIgnoredWithAWarning) {
  StartGuided();
  const auto before = Mgr().Current();
  eng::LogCapture log;
  Mgr().OnGuide("NoSuchGuide", 0);
  Mgr().OnGuide("Level", 999);
  Mgr().OnGuide("Level", -1);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Level 999"));
  EXPECT_EQ(Mgr().Current(), before);
  EXPECT_EQ(Mgr().guideMessages.size(), 1u);
}

// A skip at any step: no overlay, the tour counted as finished with all its work done, and a
// restaurant that serves guests. (Coins are plentiful so the tour does not wait for them.)
TEST_F(GuideTour, SkipAtEveryStepEndsTheTourWithAPlayableGame) {
  int steps = 0;
  for (int k = 0;; ++k) {
    SCOPED_TRACE("skip at Level step " + std::to_string(k));
    FreshStart();
    steps = static_cast<int>(Guide::Find()->Get("Level")->data.items.size());
    if (k >= steps) break;
    PlayerInfo::Inst().CoinDeal(10000000, Currency::Coin);
    Reach(*this, k);
    if (HasFatalFailure()) return;
    eng::Node* skip = Overlay()->GetObject("skip");
    ASSERT_TRUE(skip->ActiveInHierarchy());
    Tap(skip);
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Mgr().Current().first, "");
    EXPECT_TRUE(Passed("Level"));
    EXPECT_EQ(eng::Prefs::GetInt("Guide_PassLevel", 0), 1);
    EXPECT_TRUE(ScriptMain::Inst->IsGuideComplete());
    EXPECT_TRUE(ScriptMain::isUpdate) << "the restaurant runs";
    EXPECT_TRUE(home->GetNode()->FindChild("PanelTask")->ActiveSelf()) << "the task bar shows";
    Seconds(3);
    EXPECT_FALSE(OverlayShown()) << "no step reopens the overlay";
    // Guests come and sit down.
    std::vector<Table*> tables;
    RoomMgr::Inst->GetRoom(Room::HouseIn)->GetNode()->GetComponentsInChildren(tables, true);
    EXPECT_TRUE(run->StepUntil(
        [&] {
          for (Table* t : tables)
            if (t->state != Table::State::Empty) return true;
          return false;
        },
        25 * 90))
        << "a guest group sits down";
  }
  EXPECT_GT(steps, 30);
}

// Every tip of every guide fits its box, in English and in Vietnamese (longer texts, at a
// larger size), drawn at the full canvas and at half of it (a 540 x 960 window, where the small
// letters run wider): a long one is set smaller. While it types, its letters keep the size and
// the lines they will have once it is whole.
TEST_F(GuideTour, EveryTipFitsItsBoxAndKeepsItsSizeAndLinesWhileTyping) {
  for (const bool vietnamese : {false, true}) {
    SCOPED_TRACE(vietnamese ? "Vietnamese" : "English");
    eng::Prefs::ResetForTests();
    LanguageManager::ResetForTests();
    SPrefs::SetBool(LanguageManager::kLanguageKey, vietnamese);
    Restart();
    ASSERT_NE(Overlay(), nullptr);
    eng::Text* tip = Overlay()->GetText("TipText");
    const eng::Vec2 box = tip->GetNode()->Size();
    std::vector<std::string> tips;
    for (const auto& [id, guide] : Guide::Find()->guides)
      for (const GuideItem& step : guide.data.items)
        if (step.isShowTip && !step.tipText.empty()) tips.push_back(step.tipText);
    tips.push_back(LanguageManager::GetText("guide_resume_serve"));
    ASSERT_GT(tips.size(), 20u);
    int smaller = 0;
    GuideItem step;
    step.isShowTip = true;
    for (const std::string& text : tips) {
      step.tipText = text;
      Overlay()->Load(step);
      Seconds(0.3);
      ASSERT_TRUE(Overlay()->IsTyping()) << text;
      const std::string typing = tip->GetText();
      EXPECT_EQ(typing.rfind(Overlay()->ShownTip(), 0), 0u) << "what shows comes first";
      EXPECT_LT(Overlay()->ShownTip().size(), text.size());
      Overlay()->FinishTyping();
      EXPECT_EQ(tip->GetText(), text);
      for (const float scale : {1.0f, 0.5f}) {
        const eng::TextLines whole = eng::TextLayout::Layout(text, tip->Style(), scale, box.x, box.y);
        EXPECT_TRUE(whole.fits) << "at scale " << scale << ": " << text;
        const eng::TextLines part = eng::TextLayout::Layout(typing, tip->Style(), scale, box.x, box.y);
        EXPECT_EQ(part.fontPixels, whole.fontPixels) << "the size holds while typing: " << text;
        EXPECT_EQ(part.lineCount, whole.lineCount) << "the lines hold while typing: " << text;
        smaller += whole.fontPixels < static_cast<int>(std::lround(tip->FontSize() * scale));
      }
    }
    if (vietnamese) {
      EXPECT_GT(smaller, 0) << "the longest Vietnamese tips do not fit at the full size";
    }
  }
}

TEST_F(GuideTour, SkippingTheRubbishStepLetsTheRubbishBeSweptAtOnce) {
  eng::Prefs::SetInt("Guide_PassLevel", 1);
  StartGuided();
  ASSERT_TRUE(ScriptMain::isUpdate);
  EXPECT_FALSE(RubbishMgr::Inst->isGuidePass);
  ASSERT_TRUE(run->StepUntil([&] { return Mgr().Current().first == "Rubbish"; }, 25 * 200))
      << "the tutorial spot's rubbish brings its guide";
  EXPECT_TRUE(OverlayShown());
  Tap(Overlay()->GetObject("skip"));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(Passed("Rubbish"));
  EXPECT_TRUE(RubbishMgr::Inst->isGuidePass) << "no restart needed";
}

}  // namespace

// Quitting in the middle of the tour: the next start goes on at the beginning of the part the
// player was in (the first guest's visit begins again, as that guest is not kept), never before
// a purchase the tour already led to, and the tour can be followed to its end from there.
TEST_F(GuideTour, ATourBrokenOffByQuittingGoesOnWhereThePlayerWas) {
  struct Case {
    int quitAt;    // the step showing when the game quits
    int goesOnAt;  // the step shown after the restart
  } cases[] = {
      {3, 0},    // the first guest's meal cooking
      {10, 0},   // the first recipe bought: its steps are passed over when the visit begins again
      {15, 0},
      {20, 19},  // on the way to the first waiter
      {23, 26},  // the waiter hired, its card still up
      {29, 27},  // on the way to the first dish upgrade
      {31, 33},  // the dish upgraded
      {34, 33},  // on the way to the first table
      {37, 36},  // the table bought, the level window open
      {38, 39},  // Upgrade pressed, the level window still open: the level is stored, on to the gift
      {41, 39},  // the gift window open, the gift not collected
      {42, 42},  // the tour's last words
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("quit at Level step " + std::to_string(c.quitAt));
    FreshStart();
    PlayerInfo::Inst().CoinDeal(10000000, Currency::Coin);
    Reach(*this, c.quitAt);
    if (HasFatalFailure()) return;
    Restart();
    ASSERT_FALSE(Passed("Level"));
    EXPECT_EQ(Mgr().Current(), (std::pair<std::string, int>{"Level", c.goesOnAt}));
    // The tip fits a tour taken up again: none speaks of a step the player did not just see.
    Overlay()->FinishTyping();
    const std::string own = GuideMgr::Step("Level", c.goesOnAt)->tipText;
    if (const char* key = GuideSteps::ResumeTipKey(c.goesOnAt)) {
      EXPECT_EQ(Overlay()->ShownTip(), LanguageManager::GetText(key));
      EXPECT_NE(Overlay()->ShownTip(), own);
    } else {
      EXPECT_EQ(Overlay()->ShownTip(), own);
    }
    EXPECT_EQ(ScriptMain::isUpdate, c.goesOnAt > GuideSteps::kLevelStartStep)
        << "the restaurant runs exactly when the tour goes on past the first bill";
    std::set<std::pair<std::string, int>> seen;
    ASSERT_TRUE(Follow([] { return Passed("Level"); }, seen))
        << "stuck at " << Mgr().Current().first << " " << Mgr().Current().second;
    if (c.quitAt >= 10 && c.goesOnAt == 0) {
      EXPECT_FALSE(seen.count({"Level", GuideSteps::kLevelRecipeFirstStep})) << "the recipe is not bought again";
    }
    EXPECT_EQ(DataManager::GetModle<Restaurant>().Level(), 1);
    EXPECT_TRUE(DataManager::GetModle<Staff>().data.Find(GuideSteps::kTutorialWaiter)->IsUnlock());
    EXPECT_TRUE(DataManager::GetModle<Dish>().data.Find(Dish::kGuideDish)->IsUnlock());
    EXPECT_TRUE(DataManager::GetModle<Decoration>().GetDecoration(GuideSteps::kTutorialDecoration)->IsOwn());
    EXPECT_TRUE(ScriptMain::Inst->IsGuideComplete());
  }
}
