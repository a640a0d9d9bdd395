// Guest groups: the arrival interval, patience on the bench and inside, full benches,
// the first queueing group taking a freed table, portions, seating, and walking.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DishHindle.h"
#include "data/models/Staff.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/Image.h"
#include "sim/guests/Guest.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/Mover.h"
#include "sim/guests/OrderMgr.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"
#include "tests/flows/kit/RestaurantKit.h"

namespace {

using TState = Table::State;

// Every decoration of one effect kind gets `value` (0 removes the kind).
void SetDecorationEffect(DecorationFunc func, float value) {
  // Writes to each record of the kind, owned or not, so a test can set the effect without knowing
  // which decorations are in place.
  for (DecorationHindle* d : DataManager::GetModle<Decoration>().data)
    if (d->data.decorationFunc == func) d->data.funcValue = value;
}

// Gives each test its own restaurant kit and the helpers to occupy tables and obtain a group of a
// known size. Tests drive time through the kit, a frame or a span at a time, and read the states
// of groups, tables and benches.
class GuestTest : public ::testing::Test {
 protected:
  // The default argument lets TEST_F build the fixture with no parameters, while a derived fixture
  // can ask for everything unlocked.
  explicit GuestTest(bool unlockAll = false) {
    KitOptions o;
    o.unlockAll = unlockAll;
    kit = std::make_unique<RestaurantKit>(o);
  }
  // Goes through the kit on each call, because a test may replace the kit and a kept pointer would
  // then dangle.
  OrderMgr* orders() { return kit->orders; }
  // Puts each unlocked table in the cooking state, so none is free for a new group and arrivals
  // have to wait.
  void FillTables() {
    for (Table* t : kit->tables)
      if (t->IsUnlock()) t->SetState(TState::Cooking);
  }
  // Spawns until a group of `size` comes (the others are sent away at once).
  GuestGroup* SpawnOfSize(int size) {
    // Group sizes are drawn at random, hence the limit: after 100 misses the helper gives up and
    // does not loop forever.
    for (int tries = 0; tries < 100; ++tries) {
      GuestGroup* g = orders()->SpawnGuest(false);
      if (g->peopleNum == size) return g;
      orders()->UnSpawnGuest(g);
    }
    // ADD_FAILURE records the failure but does not stop the test, so callers must check for null
    // before using the group.
    ADD_FAILURE() << "no group of " << size;
    return nullptr;
  }
  // A seated figure hangs under a seat node whose name starts with "sit"; rfind from position 0
  // tests just that prefix. The figure must have a parent.
  static bool Seated(const Guest* g) { return g->GetNode()->Parent()->Name().rfind("sit", 0) == 0; }
  std::unique_ptr<RestaurantKit> kit;
};

class GuestTestAllUnlocked : public GuestTest {
 protected:
  GuestTestAllUnlocked() : GuestTest(true) {}
};

// The effect is a share taken off the interval: 10 × (1 − 0.3) = 7 seconds.
TEST_F(GuestTest, GroupsArriveEveryTenSecondsShortenedByTheGuestSpeedEffect) {
  struct Case {
    float effect;
    double interval;
  };
  for (const Case c : {Case{0.0f, 10.0}, Case{0.3f, 7.0}}) {
    SCOPED_TRACE(c.effect);
    kit = std::make_unique<RestaurantKit>();
    // Clears the decorations' part, so the greeter's work value is the whole effect.
    SetDecorationEffect(DecorationFunc::UpGuestSpeed, 0);
    StaffHindle* greeter = DataManager::GetModle<Staff>().data.Find("fwy_yb1");
    greeter->data.work = c.effect;
    // At level 0 the upgrade part adds nothing, which leaves exactly the case's value.
    greeter->SetLevel(0);
    ASSERT_FLOAT_EQ(OrderMgr::GetFuncData(DecorationFunc::UpGuestSpeed), c.effect);
    kit->Start();
    const double start = eng::Time::GameTime();
    std::vector<double> at;
    // Advances frame by frame, so an arrival is timed to within one frame, about 0.017 s and
    // inside the 0.02 allowed below.
    for (int f = 0; f < 60 * 40; ++f) {
      const int64_t before = SimStats::Inst().groupsArrived;
      kit->Frames(1);
      if (SimStats::Inst().groupsArrived > before) at.push_back(eng::Time::GameTime() - start);
    }
    // At the slower pace arrivals fall near 3, 13, 23 and 33 s, so forty seconds hold four of
    // them.
    ASSERT_GE(at.size(), 4u);
    EXPECT_NEAR(at[0], 3.0, 0.02);  // the first comes after 3 s
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], c.interval, 0.02);
  }
}

TEST_F(GuestTest, AGroupOfFourOnTheBenchWaitsEightSecondsThenLeaves) {
  SetDecorationEffect(DecorationFunc::UpWaitTime, 0);
  FillTables();
  GuestGroup* g = SpawnOfSize(4);
  ASSERT_NE(g, nullptr);
  // The group is destroyed once it has walked off; the weak handle can be asked about that, the
  // raw pointer cannot.
  eng::Weak<GuestGroup> alive(g);
  TableWait* bench = kit->benches[0];
  ASSERT_TRUE(kit->RunUntil([&] { return g->state == Guest::State::Wait; }, 60));
  EXPECT_EQ(bench->state, TableWait::State::Sit);
  EXPECT_NEAR(g->waitTime, 8.0f, 0.05f);
  // Each member sits on the bench place of its own index, so no two share a place.
  for (const auto& w : g->guests) EXPECT_EQ(w.Get()->GetNode()->Parent(), bench->sitPos[w.Get()->index]);
  EXPECT_TRUE(kit->orders->fullTip->ActiveSelf());  // the only unlocked bench is taken

  // The wait began on the frame RunUntil stopped, so 7.9 s and then 0.2 s more bracket the
  // eight-second limit.
  kit->Run(7.9);
  EXPECT_EQ(g->state, Guest::State::Wait);
  kit->Run(0.2);
  EXPECT_EQ(g->state, Guest::State::OutWalk);
  EXPECT_EQ(bench->state, TableWait::State::Empty);
  EXPECT_FALSE(kit->orders->fullTip->ActiveSelf());
  EXPECT_EQ(SimStats::Inst().groupsGaveUp, 1);
  ASSERT_TRUE(kit->RunUntil([&] { return !alive; }, 60)) << "the group never walked off";
}

TEST_F(GuestTest, TheTutorialGuestWaitingInsideWaitsThreeSecondsAPerson) {
  SetDecorationEffect(DecorationFunc::UpWaitTime, 0);
  FillTables();
  // The tutorial call brings a single guest who is waiting at once, with no walk to a bench first.
  GuestGroup* g = orders()->SpawnGuest(true);
  EXPECT_EQ(g->peopleNum, 1);
  EXPECT_EQ(g->state, Guest::State::Wait);
  EXPECT_FLOAT_EQ(g->waitTime, 3.0f);
  // A table freed meanwhile takes it in.
  kit->tables[0]->SetState(TState::Empty);
  // The table has to be marked empty before this call, which hands free tables to those waiting.
  orders()->OnEmpty();
  EXPECT_EQ(g->targetTable, kit->tables[0]);
  EXPECT_TRUE(kit->RunUntil([&] { return kit->tables[0]->state == TState::Order; }, 30));
}

TEST_F(GuestTest, WithEveryBenchTakenTheNextGroupTurnsAwayByItsOwnStreetEnd) {
  // The state is set directly and not by a group sitting down, so the full sign has to be
  // refreshed by hand.
  kit->benches[0]->state = TableWait::State::Sit;
  orders()->UpdateFullTip();
  EXPECT_TRUE(orders()->fullTip->ActiveSelf());
  for (Table* t : kit->tables)
    if (t->IsUnlock()) t->SetState(TState::WaitGuest);
  // With the tables all promised to guests and the one open bench taken, this group has nowhere to
  // go.
  GuestGroup* g = orders()->SpawnGuest(false);
  eng::Weak<GuestGroup> alive(g);
  eng::Weak<Guest> last;
  // Members appear one after another, so the last one can be picked only when the group is
  // complete.
  ASSERT_TRUE(kit->RunUntil([&] { return g->guests.size() == static_cast<size_t>(g->peopleNum); }, 5));
  last = g->guests.back();
  // Copied now, because the mover is gone along with its guest by the time the offset is needed.
  const eng::Vec2 lastOffset = last.Get()->mover->offset;
  PathPoint* end = PathOutMgr::Inst->spwanPoint[g->outIndex];
  eng::Vec2 lastSeen;
  ASSERT_TRUE(kit->RunUntil(
      [&] {
        // Overwritten each frame while the guest exists, so what remains is its place just before
        // it vanished.
        if (Guest* m = last.Get()) lastSeen = m->GetNode()->WorldPosition().XY();
        return !alive;
      },
      60));
  EXPECT_EQ(SimStats::Inst().groupsTurnedAway, 1);
  // Seen last within a frame's walk of its own end (the ends lie 1000 apart), at its own
  // place beside its group there.
  const eng::Vec2 spot = end->GetNode()->WorldPosition().XY() + lastOffset;
  EXPECT_LT(eng::Vec2::Distance(lastSeen, spot), 12.0f);
  // The group turned away must not have claimed or released a table on its way.
  for (Table* t : kit->tables) {
    if (t->IsUnlock()) {
      EXPECT_EQ(t->state, TState::WaitGuest);
    }
  }
}

TEST_F(GuestTestAllUnlocked, AFreedTableGoesToTheGroupThatQueuedFirst) {
  // Zeroing must come first, since it would also wipe the patience set on the next lines.
  SetDecorationEffect(DecorationFunc::UpWaitTime, 0);
  DataManager::GetModle<Decoration>().GetDecoration("od_frontwindow_01")->data.funcValue =
      50;  // patient guests
  FillTables();
  GuestGroup* first = orders()->SpawnGuest(false);
  // The second group is spawned only once the first is waiting, which makes the order of the queue
  // certain.
  ASSERT_TRUE(kit->RunUntil([&] { return first->state == Guest::State::Wait; }, 60));
  GuestGroup* second = orders()->SpawnGuest(false);
  ASSERT_TRUE(kit->RunUntil([&] { return second->state == Guest::State::Wait; }, 60));
  EXPECT_NE(first->tableWait, second->tableWait);

  Table* freed = kit->tables[5];
  freed->SetState(TState::Empty);
  orders()->OnEmpty();
  EXPECT_EQ(first->targetTable, freed);
  // OutWalk is also the state of a group that gives up, so the target table is what shows that
  // this one was served.
  EXPECT_EQ(first->state, Guest::State::OutWalk);
  EXPECT_EQ(second->state, Guest::State::Wait);
  EXPECT_EQ(first->tableWait->state, TableWait::State::Empty);
  // The table is reserved while the group is still walking, and the bench is already free for
  // others.
  EXPECT_EQ(freed->state, TState::WaitGuest);
  EXPECT_TRUE(kit->RunUntil([&] { return freed->state == TState::Order; }, 60));
  EXPECT_EQ(freed->guest.Get(), first);
}

TEST_F(GuestTest, OnlyTheLastMemberSittingDownStartsTheOrder) {
  GuestGroup* g = SpawnOfSize(3);
  ASSERT_NE(g, nullptr);
  Table* table = kit->tables[0];
  // Makes sure a half-seated moment was really seen; without it the check inside the loop might
  // not have run at all.
  bool sawPartlySeated = false;
  ASSERT_TRUE(kit->RunUntil(
      [&] {
        // Counting starts once all three exist, as a group still arriving would look partly
        // seated.
        if (g->guests.size() < 3) return false;
        const auto seated = std::count_if(g->guests.begin(), g->guests.end(),
                                          [](const eng::Weak<Guest>& w) { return Seated(w.Get()); });
        if (seated > 0 && seated < 3) {
          sawPartlySeated = true;
          EXPECT_EQ(table->state, TState::WaitGuest);
        }
        return table->state == TState::Order;
      },
      60));
  EXPECT_TRUE(sawPartlySeated);
  for (const auto& w : g->guests) {
    EXPECT_TRUE(Seated(w.Get()));
    EXPECT_EQ(w.Get()->curIndex, w.Get()->GetNode()->Parent()->Name());  // the seat's own animation
  }
  EXPECT_EQ(g->state, Guest::State::Sit);
  EXPECT_EQ(SimStats::Inst().groupsSeated, 1);
}

TEST_F(GuestTest, PortionsStayWithinEachGuestsRange) {
  GuestGroup* g = SpawnOfSize(3);
  ASSERT_NE(g, nullptr);
  ASSERT_TRUE(kit->RunUntil([&] { return g->guests.size() == 3; }, 5));
  // The range is set on each member after it has appeared, since each guest carries its own data.
  for (const auto& w : g->guests) w.Get()->data.orderNum = {1, 2};
  int lo = 100, hi = 0;
  // Three guests with one or two portions each give 3 to 6. If both are equally likely, each
  // extreme turns up about once in eight draws, so 300 draws all but surely show both.
  for (int i = 0; i < 300; ++i) {
    const int n = g->GetDishNum();
    lo = std::min(lo, n);
    hi = std::max(hi, n);
  }
  EXPECT_EQ(lo, 3);
  EXPECT_EQ(hi, 6);
}

TEST_F(GuestTest, SeatedGuestsPoseForTheirSeatAndEatThere) {
  GuestGroup* g = orders()->SpawnGuest(false);
  Table* table = kit->tables[0];
  ASSERT_TRUE(kit->RunUntil([&] { return table->state == TState::Order; }, 60));
  Guest* m = g->guests.front().Get();
  eng::Node* figure = m->GetNode();
  const std::string seat = figure->Parent()->Name();
  // The guest takes the last character of its seat's name, which picks the matching eating and
  // idle animations below.
  EXPECT_EQ(m->indexNum, seat.substr(seat.size() - 1));
  // Seated: the seated body under its own head, drawn with the table (not by the aisle's order).
  const auto* body = figure->GetComponent<eng::Image>();
  eng::Node* head = figure->FindChild("Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(body->Sprite(), m->data.res + "_sit");
  EXPECT_FALSE(m->mover->Sorted());

  table->MealFood();
  // No frame runs between the call and this check, so serving has to switch the pose at once.
  EXPECT_EQ(m->curIndex, "eat" + m->indexNum);
  EXPECT_EQ(m->state, Guest::State::Eating);
  // Eating, the head nods over the plate and the body stays put.
  const eng::Vec2 bodyAt = figure->AnchoredPosition();
  // Start beyond any real position, so the first frame sets both bounds.
  float headLow = 1e9f, headHigh = -1e9f;
  for (int i = 0; i < 40; ++i) {
    kit->Frames(1);
    headLow = std::min(headLow, head->AnchoredPosition().y);
    headHigh = std::max(headHigh, head->AnchoredPosition().y);
    EXPECT_EQ(figure->AnchoredPosition(), bodyAt);
  }
  EXPECT_GT(headHigh - headLow, 2.0f);
  // Long enough for the meal to end; the table then waits to be paid and the guest goes back to
  // its idle pose.
  kit->Run(6);
  EXPECT_EQ(table->state, TState::Account);
  EXPECT_EQ(m->curIndex, "idle" + m->indexNum);

  // Paid, the guest stands up and walks off in the aisles' order again.
  table->Account(false);
  kit->Run(0.2);
  EXPECT_EQ(body->Sprite(), m->data.res + "_body");
  EXPECT_TRUE(m->mover->Sorted());
  // Standing up moves the figure from its seat node back to the hall layer, where walkers are
  // ordered.
  EXPECT_EQ(figure->Parent(), orders()->HallLayer());
}

TEST_F(GuestTest, AWalkerSkipsAWayPointAlreadyBehindItAndFacesWhereItGoes) {
  eng::Node* layer = orders()->HallLayer();
  eng::Node* a = layer->CreateChild("walker");
  auto* mover = a->AddComponent<Mover>();
  // Places the walker a given distance to the right of hall point (0, 0).
  auto place = [&](float x) {
    a->SetWorldPosition(
        eng::Vec3(kit->HallPoint(0, 0)->GetNode()->WorldPosition().XY() + eng::Vec2{x, 0}, 0));
  };
  place(140);  // nearest point (1, 0) lies behind on the way to (3, 0)
  int arrived = 0;
  mover->MoveToPoint(kit->HallPoint(3, 0), [&] { ++arrived; });
  ASSERT_FALSE(mover->movePath.empty());
  // Point (1, 0) is the nearest but would send the walker backwards first, so the path has to
  // begin at (2, 0).
  EXPECT_EQ(mover->movePath.front(), kit->HallPoint(2, 0));
  // The figure is mirrored by the sign of its x scale: negative faces right, positive faces left.
  EXPECT_LT(a->LocalScale().x, 0);  // heading right
  ASSERT_TRUE(kit->RunUntil([&] { return arrived > 0; }, 5));
  EXPECT_NEAR(
      eng::Vec2::Distance(a->WorldPosition().XY(), kit->HallPoint(3, 0)->GetNode()->WorldPosition().XY()), 0,
      1.0);
  // One second more shows that the arrival callback does not fire again once the walker stands
  // still.
  kit->Run(1);
  EXPECT_EQ(arrived, 1);

  place(340);  // nearest (3, 0), still ahead on the way left
  // The arrival callback is optional, so a walk may be started without one.
  mover->MoveToPoint(kit->HallPoint(0, 0), nullptr);
  EXPECT_EQ(mover->movePath.front(), kit->HallPoint(3, 0));
  EXPECT_GT(a->LocalScale().x, 0);  // heading left
}

TEST_F(GuestTest, WalkersTakeTheDrawOrderOfTheirRowAmongTheFiguresBesideThem) {
  eng::Node* layer = orders()->HallLayer();
  auto* front = layer->CreateChild("front")->AddComponent<Mover>();
  auto* back = layer->CreateChild("back")->AddComponent<Mover>();
  front->SetSort(5);
  back->SetSort(1);
  EXPECT_LT(back->GetNode()->SiblingIndex(), front->GetNode()->SiblingIndex());
  // Changing the sort value later must reorder the nodes too: 6 now lies above the other's 5, so
  // the two swap places.
  back->SetSort(6);
  EXPECT_GT(back->GetNode()->SiblingIndex(), front->GetNode()->SiblingIndex());
}

TEST_F(GuestTest, EffectsAddTheHiredStaffToTheDecorations) {
  // Read before the waiter is hired, so the later value can be split into decorations and staff.
  const float decorations = OrderMgr::GetFuncData(DecorationFunc::UpServiceSpeed);
  StaffHindle* waiter = DataManager::GetModle<Staff>().data.Find("fwy_fw1");
  // Level 2 counts the work value once and the upgrade step twice.
  waiter->SetLevel(2);
  EXPECT_FLOAT_EQ(OrderMgr::GetFuncData(DecorationFunc::UpServiceSpeed),
                  decorations + waiter->data.work + 2 * waiter->data.upgradeWorkLevel);
}

// The guests draw from their own source, each group from one of its own: a run of the same
// seed brings the same groups with the same orders however much else the game draws meanwhile
// (a worker's idle bubble, a meal's picture), so a purchase compared with and without shows its
// own effect and not a reshuffle of who came.
TEST(GuestDraws, TheSameSeedBringsTheSameOrdersWhateverElseIsDrawn) {
  // Runs a fresh restaurant with seed 11 and returns one line per order: table, number of people,
  // then each dish with its portions.
  auto orders = [](int otherDraws) {
    KitOptions o;
    o.seed = 11;
    RestaurantKit kit(o);
    kit.Start();
    std::vector<std::string> seen;
    for (Table* t : kit.tables)
      t->onStateChanged.Add([&seen](Table* table, TState s) {
        // Other state changes, and a table that has no order object yet, are left out of the
        // record.
        if (s != TState::Order || !table->order) return;
        std::string line = table->TableName() + ":" + std::to_string(table->PeopleNum());
        for (const auto& [dish, portions] : table->order->orders) line += " " + dish->data.id + "x" + std::to_string(portions);
        seen.push_back(line);
      });
    // 240 steps of half a second make two minutes of play.
    for (int i = 0; i < 240; ++i) {
      // Draws from the shared source before each step, three at a time in the second run, to shift
      // whatever the rest of the game draws from it.
      for (int k = 0; k < otherDraws; ++k) eng::Random::Inst().Next();
      kit.Run(0.5);
      // Serve every table at once, so the tables free up at the same times in both runs.
      for (Table* t : kit.tables) {
        // The states are tested in the order a table goes through them, so one that moves on at
        // once can be taken further in the same pass.
        if (t->state == TState::Order) t->Order(true);
        if (t->state == TState::MealFood) t->MealFood();
        if (t->state == TState::Account) t->Account(false);
        if (t->state == TState::Clean) t->Btn_Clean();
      }
    }
    return seen;
  };
  const std::vector<std::string> quiet = orders(0);
  // Two empty lists would also be equal, so the comparison needs a run with real orders in it.
  ASSERT_GE(quiet.size(), 5u);
  // Equal lists mean the same tables, group sizes, dishes and portions in the same sequence.
  EXPECT_EQ(orders(3), quiet);
}

}  // namespace
