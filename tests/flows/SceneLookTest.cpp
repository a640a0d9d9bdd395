// What the player sees of the dining hall on the game's own scene: figures drawn in the depth
// of the row they stand in (a walker behind a table is covered by the guests seated at it, one
// in front covers them), the cashiers going home behind their counter, the eating bar where
// the bubbles show, and rubbish lying where nothing stands or sits over it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/DrawList.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "data/profile/PlayerInfo.h"
#include "sim/guests/FigureLook.h"
#include "sim/guests/Guest.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/Mover.h"
#include "sim/guests/OrderMgr.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/staff/BaseStaff.h"
#include "sim/staff/StaffMgr.h"
#include "sim/tables/BaseTable.h"
#include "sim/tables/Table.h"
#include "tests/flows/GameSceneRun.h"

namespace {

// Every table and the hall's walking workers: waiters, cashiers, cleaners.
std::string HallProfile() {
  std::string p = "{\"Guide_PassRubbish\": 1";
  for (int k = 1; k <= 6; ++k)
    p += ", \"DecorationHouseInA" + std::to_string(k) + "\": \"hi_tablea" + std::to_string(k) + "_01\"";
  for (int k = 1; k <= 8; ++k)
    p += ", \"DecorationHouseInB" + std::to_string(k) + "\": \"hi_tableb" + std::to_string(k) + "_01\"";
  for (const char* id : {"fwy_fw1", "fwy_fw2", "fwy_sy1", "fwy_sy2", "fwy_qj1", "fwy_qj2"})
    p += std::string(", \"Staff_Level") + id + "\": 0";
  return p + "}";
}

class SceneLook : public ::testing::Test {
 protected:
  SceneLook() : game(HallProfile(), 11) {}

  Table* TableNamed(const std::string& name) {
    for (Table* t : OrderMgr::Inst->tables)
      if (t->GetNode()->Name() == name) return t;
    ADD_FAILURE() << "no table " << name;
    return nullptr;
  }
  PathPoint* HallPoint(int x, int y) {
    for (PathPoint* p : PathHouseMgr::Inst->pathPoint)
      if (p->point.x == x && p->point.y == y) return p;
    ADD_FAILURE() << "no hall point " << x << "-" << y;
    return nullptr;
  }
  // A guest figure as the game makes it, standing in the hall's guest layer.
  Guest* MakeGuest(const std::string& res) {
    eng::Node* n = FigureLook::Build(OrderMgr::Inst->HallLayer(), res, res);
    auto* g = n->AddComponent<Guest>();
    g->EnsureSetUp();
    return g;
  }
  // A guest walking one cell along an aisle, from (x, y) to (x + 1, y).
  Guest* WalkAlong(int x, int y) {
    Guest* g = MakeGuest("guest_student");
    g->GetNode()->SetWorldPosition(HallPoint(x, y)->GetNode()->WorldPosition());
    bool there = false;
    g->mover->MoveToPoint(HallPoint(x + 1, y), [&] { there = true; });
    EXPECT_TRUE(game.RunUntil([&] { return there; }, 3));
    return g;
  }
  // As a group seats its members: centred on the seat.
  static Table* Seat(Table* t, Guest* g, int seat) {
    g->GetNode()->SetPivot(GuestGroup::seatedPivot);
    t->table->Sit(g, seat);
    return t;
  }
  // Where `n`'s own picture is drawn among everything on screen.
  static size_t DrawIndex(const eng::DrawList& list, eng::Node* n) {
    const auto* graphic = n->GetComponent<eng::Image>();
    for (size_t i = 0; i < list.Items().size(); ++i)
      if (list.Items()[i].graphic == graphic) return i;
    ADD_FAILURE() << n->Name() << " is not drawn";
    return 0;
  }
  static bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }

  GameSceneRun game;
};

TEST_F(SceneLook, FiguresDrawInTheDepthOfTheRowTheyStandIn) {
  Table* first = TableNamed("TableCommon1");     // the first row
  Table* second = TableNamed("TableInterval1");  // the second row, behind aisle 0, before aisle 2
  Guest* back = MakeGuest("guest_granny");
  Guest* front = MakeGuest("guest_kid");
  Seat(second, back, 0);
  Seat(second, front, 2);
  Guest* behind = WalkAlong(3, 2);   // the aisle between the first and second rows
  Guest* inFront = WalkAlong(3, 0);  // the aisle in front of the second row
  game.Run(0.1);

  eng::DrawList list;
  list.Build(game.engine->GetScene());
  const size_t firstTable = DrawIndex(list, first->GetNode()->FindChild("Table"));
  const size_t secondTable = DrawIndex(list, second->GetNode()->FindChild("Table"));
  EXPECT_LT(firstTable, DrawIndex(list, behind->GetNode())) << "the aisle lies in front of the first row";
  EXPECT_LT(DrawIndex(list, behind->GetNode()), DrawIndex(list, back->GetNode()))
      << "a walker behind the second row is covered by its seated guests";
  EXPECT_LT(DrawIndex(list, back->GetNode()), secondTable) << "a back seat lies behind its table";
  EXPECT_LT(secondTable, DrawIndex(list, front->GetNode())) << "a front seat lies before its table";
  EXPECT_LT(DrawIndex(list, front->GetNode()), DrawIndex(list, inFront->GetNode()))
      << "a walker in front of the second row covers its guests";
}

TEST_F(SceneLook, AGuestInFromTheStreetWalksInTheHallsOrderFromItsFirstStep) {
  Guest* g = MakeGuest("guest_office");
  g->GetNode()->SetWorldPosition(OrderMgr::Inst->guestParent->WorldPosition());
  g->mover->SetSort(10);  // the door step's, outside
  g->mover->MoveToServicePoint(TableNamed("TableCommon1"), nullptr);
  EXPECT_EQ(g->mover->Sort(), HallPoint(0, 2)->sort) << "the entrance aisle, in front of the first row";
  EXPECT_TRUE(g->mover->Sorted());
}

TEST_F(SceneLook, CashiersGoHomeBehindTheirCounterAndWalkersPassInFrontOfIt) {
  std::vector<BaseStaff*> hall;
  for (BaseStaff* s : StaffMgr::Inst->staffs)
    if (s->IsUnlock() && s->room && s->room->room == Room::HouseIn) hall.push_back(s);
  ASSERT_EQ(hall.size(), 6u);
  // Going home ends where each worker stood when the hall opened.
  for (BaseStaff* s : hall) {
    ASSERT_NE(s->cloestPoint, nullptr) << s->staffId;
    EXPECT_NEAR(eng::Vec2::Distance(s->cloestPoint->GetNode()->WorldPosition().XY(),
                                    s->GetNode()->WorldPosition().XY()),
                0, 1)
        << s->staffId << " has its home at " << s->cloestPoint->GetNode()->Name();
  }
  Guest* passing = WalkAlong(3, 4);  // the aisle along the counter's front
  eng::DrawList list;
  list.Build(game.engine->GetScene());
  eng::Node* counter = game.engine->GetScene().FindRoot("GameScene")->FindDeep("barCounter");
  ASSERT_NE(counter, nullptr);
  const size_t counterAt = DrawIndex(list, counter);
  for (BaseStaff* s : hall) {
    if (s->staffId.rfind("fwy_sy", 0) != 0) continue;
    eng::Node* picture = s->GetNode()->Child(0);  // the outfit
    EXPECT_LT(DrawIndex(list, picture), counterAt) << s->staffId << " stands behind the counter";
  }
  EXPECT_GT(DrawIndex(list, passing->GetNode()), counterAt);
}

TEST_F(SceneLook, TheIdleArrowFollowsTheStripAsItScrolls) {
  BaseStaff* w = StaffMgr::Inst->staffDic["fwy_fw2"];
  BaseRoom* hall = RoomMgr::Inst->GetRoom(Room::HouseIn);
  ASSERT_TRUE(hall->IsOpen());
  w->OnMoyu();  // at home right of the serving hatch, past the right edge of the hall's first view
  game.Run(0.1);
  EXPECT_TRUE(hall->arrows[1]->ActiveSelf());
  hall->SetPos(-540, 0);  // the strip's right end in view, the worker with it
  game.Run(0.1);
  EXPECT_FALSE(hall->arrows[1]->ActiveSelf());
  hall->SetPos(540, 0.3f);  // and gliding back
  game.Run(0.5);
  EXPECT_TRUE(hall->arrows[1]->ActiveSelf());
  EXPECT_FALSE(hall->arrows[0]->ActiveSelf());
}

TEST_F(SceneLook, TheEatingBarTakesTheBubblesPlaceOverTheGuests) {
  for (const char* name : {"TableCommon2", "TableInterval5"}) {
    Table* t = TableNamed(name);
    t->MealFood();
    game.Run(0.1);
    ASSERT_NE(t->m_EatingBgImage, nullptr) << name;
    EXPECT_TRUE(t->m_EatingBgImage->GetNode()->ActiveInHierarchy());
    const eng::Vec2 bar = t->m_EatingBgImage->GetNode()->WorldPosition().XY();
    const eng::Vec2 bubble = t->stateObjs[0]->WorldPosition().XY();
    EXPECT_NEAR(eng::Vec2::Distance(bar, bubble), 0, 1) << name;
  }
}

TEST_F(SceneLook, RubbishLiesWhereNothingStandsOrSitsOverIt) {
  // Every seat taken, every worker at home: nothing may cover a spot.
  std::vector<eng::Node*> cover;
  for (Table* t : OrderMgr::Inst->tables) {
    for (size_t seat = 0; seat < t->table->sitPos.size(); ++seat) {
      Guest* g = MakeGuest("guest_student");
      Seat(t, g, static_cast<int>(seat));
      cover.push_back(g->GetNode());
    }
    std::vector<eng::Image*> furniture;
    t->GetNode()->GetComponentsInChildren<eng::Image>(furniture, false);
    for (eng::Image* i : furniture) cover.push_back(i->GetNode());
  }
  for (BaseStaff* s : StaffMgr::Inst->staffs)
    if (s->IsUnlock() && s->room && s->room->room == Room::HouseIn) cover.push_back(s->GetNode()->Child(0));
  eng::Node* hall = game.engine->GetScene().FindRoot("GameScene")->FindDeep("HouseIn");
  for (const char* piece : {"barCounter", "takeMeal", "pingfeng1", "pingfeng2", "doorMat", "kitchenDoorMat"})
    cover.push_back(hall->FindDeep(piece));
  game.Run(6.0);  // the guests have slid into their seats from the layer's origin

  ASSERT_GE(RubbishMgr::Inst->rubbish.size(), 6u);
  for (Rubbish* spot : RubbishMgr::Inst->rubbish) {
    const eng::Rect r = spot->GetNode()->WorldRect();
    for (eng::Node* n : cover)
      EXPECT_FALSE(Overlap(r, n->WorldRect()))
          << spot->GetNode()->Name() << " lies under " << n->Parent()->Name() << "/" << n->Name();
  }
}

TEST_F(SceneLook, GuestsNeverJumpWithinARoom) {
  // Frame by frame, every guest's picture moves as far as a walker can in a frame (a step
  // of the walk, or the slide into a seat): taking a seat, sitting down at the bench or the
  // table, getting up. Moving from the street into the hall changes rooms and is not a jump.
  std::map<const Guest*, std::pair<eng::Vec2, const eng::Node*>> last;
  float worst = 0;
  std::string worstAt;
  int seated = 0;
  auto roomOf = [](const eng::Node* n) {
    for (; n; n = n->Parent())
      if (n->GetComponent<BaseRoom>()) return n;
    return n;
  };
  game.RunUntil([&] {
    std::vector<Guest*> guests;
    game.engine->GetScene().FindRoot("GameScene")->GetComponentsInChildren<Guest>(guests, false);
    std::map<const Guest*, std::pair<eng::Vec2, const eng::Node*>> now;
    for (Guest* g : guests) {
      const eng::Vec2 c = g->GetNode()->WorldRect().Center();
      const eng::Node* room = roomOf(g->GetNode());
      now[g] = {c, room};
      auto it = last.find(g);
      if (it != last.end() && it->second.second == room) {
        const float d = eng::Vec2::Distance(c, it->second.first);
        if (d > worst) {
          worst = d;
          worstAt = g->GetNode()->Parent()->Name() + " in state " + std::to_string(static_cast<int>(g->state));
        }
      }
      if (g->state == Guest::State::Sit) ++seated;
    }
    last = std::move(now);
    return false;
  }, 90);
  EXPECT_GT(seated, 0) << "guests sat down meanwhile";
  EXPECT_LT(worst, 30.0f) << "a guest jumped under " << worstAt;
}

TEST(DoorFront, AnUnnamedRestaurantShowsTheDefaultNameInThePlayersLanguageAndStoresNothing) {
  struct Case {
    const char* profile;
    const char* shown;
  } cases[] = {
      {R"({"language_pick": 0})", "福来食坊"},
      {R"({"language_pick": 1})", "FortuneKitchen"},
      {R"({"language_pick": 2, "language": 1})", "QuánPhúcLai"},
      // A name the player typed stays as typed, even the default's own text.
      {R"({"language_pick": 1, "G_PlayerName": "福来食坊"})", "福来食坊"},
  };
  for (const Case& c : cases) {
    const bool typed = std::string(c.profile).find("G_PlayerName") != std::string::npos;
    GameSceneRun game(c.profile, 3);
    RoomMgr::Inst->OpenRoom(Room::OutDoor);  // the player goes to the door front
    game.Run(0.5);
    eng::Node* sign = game.engine->GetScene().FindRoot("GameScene")->FindDeep("OutDoor")->FindDeep("signBoard");
    ASSERT_NE(sign, nullptr);
    auto* name = sign->FindChild("Name") ? sign->FindChild("Name")->GetComponent<eng::Text>() : nullptr;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), c.shown) << c.profile;
    EXPECT_EQ(eng::Prefs::HasKey("G_PlayerName"), typed) << c.profile;
    EXPECT_EQ(PlayerInfo::Inst().PlayerName(), "福来食坊") << "what is stored stays as it was";
  }
}

TEST(DoorFront, TheSignShowsTheRestaurantsNameAndFollowsARename) {
  GameSceneRun game("{\"G_PlayerName\": \"Nhà hàng Mai\"}", 3);
  eng::Node* sign = game.engine->GetScene().FindRoot("GameScene")->FindDeep("OutDoor")->FindDeep("signBoard");
  ASSERT_NE(sign, nullptr);
  auto* name = sign->FindChild("Name") ? sign->FindChild("Name")->GetComponent<eng::Text>() : nullptr;
  ASSERT_NE(name, nullptr) << "the sign writes the name as a text";
  EXPECT_EQ(name->GetText(), "Nhà hàng Mai");
  PlayerInfo::Inst().SetPlayerName("Pho Lan");
  EXPECT_EQ(name->GetText(), "Pho Lan");
}

}  // namespace
