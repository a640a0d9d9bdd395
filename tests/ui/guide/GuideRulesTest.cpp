// How the tour's steps answer the player: a forced step takes taps on its target only, a
// typing tip is finished by the first tap, "skip" at any step ends the tour with the game
// playable, a step that does not exist is ignored, and a lifted object draws as before once
// its step is over.
#include <string>
#include <utility>

#include "data/tables/GuideData.h"
#include "engine/base/Log.h"
#include "engine/widgets/Canvas.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/tables/Table.h"
#include "tests/ui/guide/GuideTour.h"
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
