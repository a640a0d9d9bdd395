#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "sim/staff/Cashier.h"
#include "data/models/DecorationPart.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "engine/base/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/store/Prefs.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/FrameworkComponents.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/guests/Guest.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"
#include "sim/rooms/Backyard.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rooms/Kitchen.h"
#include "sim/rooms/OutDoor.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorComponents.h"
#include "sim/tables/Ornament.h"

namespace {

// The four room templates under a RoomMgr, over the shipped tables and a fresh store.
class Rooms : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterActorComponents();
    RegisterGameSceneComponents();
    eng::Prefs::ResetForTests();
    PlayerInfo::ResetForTests();
    RoomMgr::ResetForTests();
    DataManager::ResetForTests();
  }
  void TearDown() override {
    run.reset();
    engine.reset();
    DataManager::ResetForTests();
    RoomMgr::ResetForTests();
  }
  RoomMgr* Build() {
    DataManager::Init();
    engine = std::make_unique<eng::Engine>();
    eng::Node* rooms = engine->GetScene().CreateNode("Rooms");
    rooms->SetActive(false);
    RoomMgr* mgr = rooms->AddComponent<RoomMgr>();
    for (const char* name :
         {"GameScene_OutDoor", "GameScene_HouseIn", "GameScene_kitchen", "GameScene_Backyard"})
      eng::Template::Instantiate(engine->GetScene(), name, rooms);
    rooms->SetActive(true);
    run = std::make_unique<eng::HeadlessRunner>(*engine);
    run->FollowClock(&clock.clock);
    mgr->OnInit();
    return mgr;
  }
  float Alpha(Room r) { return RoomMgr::Inst->GetRoom(r)->canvasGroup->Alpha(); }

  eng::ScopedFakeClock clock;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::HeadlessRunner> run;
};

TEST_F(Rooms, TheFourRoomsAreFoundHiddenAndWiderThanTheScreen) {
  RoomMgr* mgr = Build();
  EXPECT_EQ(RoomMgr::Inst, mgr);
  EXPECT_EQ(mgr->curRoom, Room::None);
  for (Room r : {Room::OutDoor, Room::HouseIn, Room::kitchen, Room::Backyard}) {
    BaseRoom* room = mgr->GetRoom(r);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->room, r);
    EXPECT_FLOAT_EQ(room->canvasGroup->Alpha(), 0.0f);
    EXPECT_FALSE(room->canvasGroup->BlocksRaycasts());
    ASSERT_NE(room->content, nullptr);
    EXPECT_GT(room->content->Size().x, 1080.0f * 1.5f);
    EXPECT_NE(room->scrollRect, nullptr);
  }
}

TEST_F(Rooms, OpeningFadesTheRoomInAndClosesTheOneBefore) {
  RoomMgr* mgr = Build();
  std::vector<Room> changes;
  mgr->m_RoomChange.Add([&](Room r) { changes.push_back(r); });
  mgr->OpenRoom(Room::HouseIn);
  run->RunSeconds(0.35);
  EXPECT_NEAR(Alpha(Room::HouseIn), 0.5f, 0.06f);
  run->RunSeconds(0.4);
  EXPECT_FLOAT_EQ(Alpha(Room::HouseIn), 1.0f);
  EXPECT_TRUE(mgr->GetRoom(Room::HouseIn)->canvasGroup->BlocksRaycasts());
  // The room shown already: nothing happens, nothing is raised.
  mgr->OpenRoom(Room::HouseIn);
  EXPECT_EQ(changes, (std::vector<Room>{Room::HouseIn}));
  mgr->OpenRoom(Room::kitchen);
  EXPECT_FLOAT_EQ(Alpha(Room::HouseIn), 0.0f);
  EXPECT_FALSE(mgr->GetRoom(Room::HouseIn)->canvasGroup->BlocksRaycasts());
  EXPECT_EQ(changes, (std::vector<Room>{Room::HouseIn, Room::kitchen}));
  EXPECT_EQ(mgr->curRoom, Room::kitchen);
}

// A furniture badge draws apart from its slot's fade; it still goes with its room: a hidden
// room's badge is neither seen over the room shown nor tapped through it.
TEST_F(Rooms, AFurnitureBadgeShowsOnlyWithItsRoom) {
  RoomMgr* mgr = Build();
  eng::Node* badge = mgr->GetRoom(Room::HouseIn)->GetNode()->Find("Scroll/Content/window1/CouldUpgrade");
  ASSERT_NE(badge, nullptr);
  badge->SetActive(true);  // its slot's next decoration can be bought
  auto* own = badge->GetComponent<eng::CanvasGroup>();
  ASSERT_TRUE(own && own->IgnoreParentGroups());
  auto drawn = [&] {  // the alpha it is drawn with, as the draw list folds the groups
    float a = 1.0f;
    for (eng::Node* n = badge; n; n = n->Parent())
      if (auto* g = n->GetComponent<eng::CanvasGroup>()) {
        a *= g->Alpha();
        if (g->IgnoreParentGroups()) break;
      }
    return a;
  };
  struct Step {
    Room open;
    float alpha;
  };
  for (const Step s : {Step{Room::kitchen, 0.0f}, Step{Room::HouseIn, 1.0f}, Step{Room::Backyard, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(s.open));
    mgr->OpenRoom(s.open);
    run->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(drawn(), s.alpha);
    EXPECT_EQ(own->BlocksRaycasts(), s.alpha > 0) << "tapped only while its room shows";
  }
}

TEST_F(Rooms, ClosingAFadeHalfWayLeavesTheRoomHidden) {
  RoomMgr* mgr = Build();
  mgr->OpenRoom(Room::OutDoor);
  run->RunSeconds(0.2);
  mgr->OpenRoom(Room::HouseIn);
  run->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(Alpha(Room::OutDoor), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(Room::HouseIn), 1.0f);
}

TEST_F(Rooms, LeavingTheBackyardClosesTheFarmWindowOnly) {
  int opened = 0, closed = 0;
  RoomMgr::Hooks().openFarmWindow = [&] { ++opened; };
  RoomMgr::Hooks().closeFarmWindow = [&] { ++closed; };
  RoomMgr* mgr = Build();
  mgr->OpenRoom(Room::HouseIn);
  mgr->OpenRoom(Room::kitchen);
  EXPECT_EQ(closed, 0);
  mgr->OpenRoom(Room::Backyard);
  EXPECT_EQ(opened, 1);
  mgr->OpenRoom(Room::kitchen);
  EXPECT_EQ(closed, 1);
}

TEST_F(Rooms, SideGamesOpenFromLevelIndexTwo) {
  std::vector<std::string> tips;
  int ballon = 0;
  RoomMgr::Hooks().showTip = [&](const std::string& key) { tips.push_back(key); };
  RoomMgr::Hooks().openBallon = [&] { ++ballon; };
  eng::Prefs::SetInt("Restaurant", 1);
  RoomMgr* mgr = Build();
  auto* door = static_cast<OutDoor*>(mgr->GetRoom(Room::OutDoor));
  mgr->OpenRoom(Room::OutDoor);
  EXPECT_FLOAT_EQ(door->ballon->GetComponent<eng::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_FALSE(door->maze->GetComponent<eng::Animator>()->Enabled());
  door->Btn_Ballon();
  EXPECT_EQ(tips, std::vector<std::string>{"dpdjts"});
  EXPECT_EQ(ballon, 0);
  DataManager::GetModle<Restaurant>().SetLevel(2);
  mgr->OpenRoom(Room::HouseIn);
  mgr->OpenRoom(Room::OutDoor);
  EXPECT_FLOAT_EQ(door->ballon->GetComponent<eng::CanvasGroup>()->Alpha(), 1.0f);
  EXPECT_TRUE(door->maze->GetComponent<eng::Animator>()->Enabled());
  door->ballon->GetComponent<eng::Button>()->Click();  // the image is the button
  EXPECT_EQ(ballon, 1);
}

// A room that needs the player lights, in every other room, the idle bubble on the side of
// the screen that leads to it: the rooms stand in a row, door front, hall, kitchen, backyard.
TEST_F(Rooms, IdleBubblesPointTheWayToTheRoomThatNeedsThePlayer) {
  bool reap = false;
  RoomMgr::Hooks().anyPlotReadyToReap = [&] { return reap; };
  RoomMgr* mgr = Build();
  auto* kitchen = static_cast<Kitchen*>(mgr->GetRoom(Room::kitchen));
  BaseRoom* yard = mgr->GetRoom(Room::Backyard);
  // Where room `r` shows its bubbles now: -1 left of the screen's middle, 1 right, 0 none.
  auto side = [&](Room r) {
    int shown = 0;
    const float middle = mgr->GetRoom(r)->GetNode()->WorldPosition().x;
    for (eng::Node* popo : mgr->GetRoom(r)->moyuObjs) {
      if (!popo || !popo->ActiveSelf()) continue;
      shown += popo->WorldPosition().x < middle ? -1 : 1;
    }
    return shown;
  };
  struct Case {
    const char* what;
    bool chef, ripe;
    int door, hall, kitchenSide, yardSide;
  } cases[] = {
      {"the chef figure waits in the kitchen", true, false, 1, 1, 0, -1},
      {"a crop is ripe in the backyard too", true, true, 1, 1, 1, -1},
      {"only the crop: the kitchen's bubble goes", false, true, 1, 1, 1, 0},
      {"nothing waits", false, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    kitchen->chef->SetActive(c.chef);
    reap = c.ripe;
    kitchen->OnTipUpdate();
    yard->OnTipUpdate();
    EXPECT_EQ(side(Room::OutDoor), c.door) << c.what;
    EXPECT_EQ(side(Room::HouseIn), c.hall) << c.what;
    EXPECT_EQ(side(Room::kitchen), c.kitchenSide) << c.what;
    EXPECT_EQ(side(Room::Backyard), c.yardSide) << c.what;
  }
}

TEST_F(Rooms, PlantingChargesRecoverWhileAwayUpToTheCap) {
  PlayerInfo::Inst().SetResidueSeedTime(15);
  SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddMinutes(-10));
  auto* yard = static_cast<Backyard*>(Build()->GetRoom(Room::Backyard));
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 20);
  EXPECT_FALSE(yard->SeedRecoveryRunning());
}

TEST_F(Rooms, PlantingChargesRecoverOneAMinuteWhilePlaying) {
  PlayerInfo::Inst().SetResidueSeedTime(18);
  SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-30));  // under a minute
  auto* yard = static_cast<Backyard*>(Build()->GetRoom(Room::Backyard));
  EXPECT_TRUE(yard->SeedRecoveryRunning());
  run->RunSeconds(59.0);
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 18);
  run->RunSeconds(2.0);
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 19);
  run->RunSeconds(60.0);
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 20);
  EXPECT_FALSE(yard->SeedRecoveryRunning());
}

TEST_F(Rooms, TheThiefComesAfter240SecondsWithCropsOnly) {
  bool crops = false, showing = false;
  int thieves = 0;
  RoomMgr::Hooks().anyPlotWithCrop = [&] { return crops; };
  RoomMgr::Hooks().thiefShowing = [&] { return showing; };
  RoomMgr::Hooks().thiefShow = [&] { ++thieves; };
  eng::Prefs::SetInt("Restaurant", 1);  // the backyard is open from level index 1
  Build();
  run->RunSeconds(300);
  EXPECT_EQ(thieves, 0);  // nothing to steal
  crops = true;
  run->RunSeconds(200);
  crops = false;
  run->RunSeconds(100);  // the count stands still ...
  crops = true;
  run->RunSeconds(39);
  EXPECT_EQ(thieves, 0);
  run->RunSeconds(2);  // ... and resumes where it stopped
  EXPECT_EQ(thieves, 1);
}

TEST_F(Rooms, TheWalkGridsConnectEveryWayPoint) {
  Build();
  for (WalkGrid* grid : std::vector<WalkGrid*>{PathHouseMgr::Inst, PathOutMgr::Inst}) {
    ASSERT_NE(grid, nullptr);
    grid->EnsureReady();
    ASSERT_GT(grid->pathPoint.size(), 20u);
    PathPoint* from = grid->pathPoint.front();
    for (PathPoint* to : grid->pathPoint) {
      const auto path = grid->GetPath(from->point, to->point);
      ASSERT_FALSE(path.empty()) << grid->Name() << ": no route to " << to->GetNode()->Name();
      EXPECT_EQ(path.back(), to);
    }
  }
  PathOutMgr* out = PathOutMgr::Inst;
  for (PathPoint* p : out->spwanPoint) EXPECT_NE(p, nullptr);
  EXPECT_EQ(out->initPoint.size(), 3u);
  EXPECT_NE(out->centerPoint, nullptr);
  EXPECT_NE(out->doorPoint, nullptr);
  EXPECT_NE(PathHouseMgr::Inst->goOutPoint, nullptr);
  EXPECT_NE(PathHouseMgr::Inst->takePoint, nullptr);
}

}  // namespace

namespace {

// A cashier goes home behind the bar counter round its end: no step of its way from the
// hall's aisle crosses the counter's width between the aisle and the way behind it.
TEST_F(Rooms, CashiersWalkRoundTheCounterNotThroughIt) {
  Build();
  PathHouseMgr* grid = PathHouseMgr::Inst;
  ASSERT_NE(grid, nullptr);
  grid->EnsureReady();
  eng::Node* counter = nullptr;
  for (PathPoint* p : grid->pathPoint)
    if (!counter) counter = p->GetNode()->Parent()->Parent()->FindChild("barCounter");
  ASSERT_NE(counter, nullptr);
  ASSERT_EQ(counter->Parent(), grid->GetNode()->Parent());  // the points and the counter share a frame
  const float left = counter->AnchoredPosition().x - counter->SizeDelta().x / 2;
  const float right = counter->AnchoredPosition().x + counter->SizeDelta().x / 2;
  const float front = counter->AnchoredPosition().y - counter->SizeDelta().y / 2;
  auto x = [](PathPoint* p) { return p->GetNode()->AnchoredPosition().x; };
  auto y = [](PathPoint* p) { return p->GetNode()->AnchoredPosition().y; };

  std::vector<Cashier*> cashiers;
  for (size_t i = 0; i < engine->GetScene().RootCount(); ++i)
    engine->GetScene().Root(i)->GetComponentsInChildren(cashiers, true);
  ASSERT_EQ(cashiers.size(), 2u);
  for (Cashier* cashier : cashiers) {
    SCOPED_TRACE(cashier->GetNode()->Name());
    PathPoint* home = grid->GetClosestPoint(cashier->GetNode()->WorldPosition());
    ASSERT_NE(home, nullptr);
    EXPECT_GT(x(home), left);  // it does stand behind the counter
    EXPECT_LT(x(home), right);
    for (PathPoint* from : grid->pathPoint) {
      if (y(from) >= front) continue;  // from the hall in front of the counter
      const auto path = grid->GetPath(from->point, home->point);
      ASSERT_FALSE(path.empty());
      for (size_t i = 1; i < path.size(); ++i) {
        // Row 4 is the aisle in front of the counter; a step between it and the rows behind
        // is where a walker would go through.
        const int a = path[i - 1]->point.y, b = path[i]->point.y;
        if (a == b || std::max(a, b) < 5) continue;
        EXPECT_TRUE((x(path[i]) < left || x(path[i]) > right) && (x(path[i - 1]) < left || x(path[i - 1]) > right))
            << "steps from " << path[i - 1]->GetNode()->Name() << " to " << path[i]->GetNode()->Name()
            << " through the counter";
      }
    }
  }
}

TEST_F(Rooms, EveryDecorationSlotHasItsFurniture) {
  RoomMgr* mgr = Build();
  const auto& parts = DataManager::GetModle<DecorationPart>();
  for (Room r : parts.data.Keys()) {
    BaseRoom* room = mgr->GetRoom(r);
    ASSERT_NE(room, nullptr);
    for (DecorationPartHindle* slot : *parts.data.Find(r)) {
      const std::vector<Ornament*> pieces = room->Furniture(slot->data.type);
      ASSERT_FALSE(pieces.empty()) << RoomName(r) << " slot " << slot->data.type << " (" << slot->data.part
                                   << ")";
      for (Ornament* o : pieces) EXPECT_EQ(o->partData, slot) << RoomName(r) << " " << o->GetNode()->Name();
    }
  }
  // Types outside the table map to nothing.
  EXPECT_TRUE(mgr->GetRoom(Room::HouseIn)->Furniture(28).empty());
  EXPECT_TRUE(mgr->GetRoom(Room::kitchen)->Furniture(-1).empty());
  // Several pieces share one slot: every hall window, both door mats.
  EXPECT_EQ(mgr->GetRoom(Room::HouseIn)->Furniture(2).size(), 3u);
  EXPECT_EQ(mgr->GetRoom(Room::HouseIn)->Furniture(11).size(), 2u);
}

TEST_F(Rooms, PassersByWalkTheStreetWhileTheDoorFrontIsHidden) {
  RoomMgr* mgr = Build();
  mgr->OpenRoom(Room::HouseIn);
  auto* door = static_cast<OutDoor*>(mgr->GetRoom(Room::OutDoor));
  ASSERT_FALSE(door->IsOpen());
  auto walkers = [door] {
    int n = 0;
    for (size_t i = 0; i < door->parent->ChildCount(); ++i)
      if (door->parent->Child(i)->GetComponent<Guest>()) ++n;
    return n;
  };
  run->RunSeconds(0.1);
  EXPECT_EQ(door->passersMade, 1);  // the first one comes at once
  run->RunSeconds(9.0);
  EXPECT_EQ(door->passersMade, 5);  // then one every 2 s
  EXPECT_EQ(walkers(), 5);
  // A walk along the whole street takes about 11 s; those who arrived are gone.
  run->RunSeconds(20.0);
  EXPECT_EQ(door->passersMade, 15);
  EXPECT_LT(walkers(), 10);
  EXPECT_GT(walkers(), 2);
}

}  // namespace
