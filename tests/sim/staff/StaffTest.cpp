// Workers: who takes which job first, how long a job takes, washing, idling and its
// reward, the chef and the greeter, the visitors' timer, outfits and the screen edge.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "sim/guests/Mover.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/staff/Cashier.h"
#include "sim/staff/Chef.h"
#include "sim/staff/Cleaner.h"
#include "sim/staff/StaffMgr.h"
#include "sim/staff/Waiter.h"
#include "sim/staff/Washer.h"
#include "sim/staff/YingBing.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/Table.h"
#include "tests/flows/kit/RestaurantKit.h"

namespace {

using S = BaseStaff::State;
using TState = Table::State;

class StaffTest : public ::testing::Test {
 protected:
  void Open(std::vector<std::string> hire) {
    KitOptions o;
    o.hire = std::move(hire);
    kit = std::make_unique<RestaurantKit>(o);
  }
  // The simulation runs, but no guests come: the tests set the tables themselves.
  void StartQuiet() {
    kit->Start();
    kit->orders->guestInterval = 1e9f;
  }
  BaseStaff* Figure(const std::string& id) { return kit->figures.at(id); }
  StaffHindle* Row(const std::string& id) { return DataManager::GetModle<Staff>().data.Find(id); }
  Table* T(int i) { return kit->tables[i]; }
  // An order of owned dishes only, so waiters may take it at once.
  void OrderWaiting(Table* t) {
    t->order = std::make_unique<GuestOrder>();
    t->order->orders.Add(DataManager::GetModle<Dish>().Find("zs_mf"), 1);
    t->state = TState::Order;
  }
  std::unique_ptr<RestaurantKit> kit;
};

TEST_F(StaffTest, AJobGoesToTheFirstIdleWaiterAndTheOthersFindNothing) {
  Open({"fwy_fw1", "fwy_fw2"});
  StartQuiet();
  T(0)->SetState(TState::Clean);
  kit->Frames(1);
  EXPECT_EQ(T(0)->state, TState::Waiter);
  EXPECT_EQ(Figure("fwy_fw1")->state, S::Walk);
  kit->Frames(10);
  EXPECT_EQ(Figure("fwy_fw2")->state, S::Idle);
  ASSERT_TRUE(kit->RunUntil([&] { return T(0)->state == TState::Empty; }, 30));
  EXPECT_EQ(Figure("fwy_fw2")->state, S::Idle);
}

TEST_F(StaffTest, WaitersClearFirstThenServeThenTakeOrders) {
  struct Case {
    TState first, second;  // table 0, table 1; the waiter should go to `expect`
    int expect;
  };
  for (const Case c : {Case{TState::Order, TState::Clean, 1}, Case{TState::Order, TState::MealFood, 1},
                       Case{TState::MealFood, TState::Clean, 1}, Case{TState::Clean, TState::MealFood, 0}}) {
    SCOPED_TRACE(testing::Message() << Table::StateName(c.first) << " + " << Table::StateName(c.second));
    Open({"fwy_fw1"});
    StartQuiet();
    for (int i : {0, 1}) {
      const TState s = i == 0 ? c.first : c.second;
      if (s == TState::Order)
        OrderWaiting(T(i));
      else
        T(i)->SetState(s);
    }
    kit->Frames(1);
    EXPECT_EQ(T(c.expect)->state, TState::Waiter);
    EXPECT_EQ(T(1 - c.expect)->state, c.expect == 0 ? c.second : c.first);
  }
}

TEST_F(StaffTest, AServedMealIsCarriedFromThePass) {
  Open({"fwy_fw1"});
  StartQuiet();
  T(0)->order = std::make_unique<GuestOrder>();
  T(0)->SetState(TState::MealFood);
  kit->Frames(1);
  BaseStaff* w = Figure("fwy_fw1");
  ASSERT_TRUE(kit->RunUntil([&] { return w->curIndex == "work1"; }, 30));
  EXPECT_EQ(w->state, S::Work);
  ASSERT_TRUE(kit->RunUntil([&] { return T(0)->state == TState::Eating; }, 30));
}

TEST_F(StaffTest, AJobAtServeTimeTenAndRateOneFifthLastsEightSeconds) {
  Open({"fwy_sy1"});
  StaffHindle* row = Row("fwy_sy1");
  row->data.serveTime = 10;
  row->data.work = 0.2f;
  StartQuiet();
  EXPECT_FLOAT_EQ(Figure("fwy_sy1")->JobSeconds(row->Work()), 8.0f);
  EXPECT_FLOAT_EQ(Figure("fwy_sy1")->JobSeconds(1.5f), 0.0f);  // at a rate of 1 or more: at once
  T(0)->order = std::make_unique<GuestOrder>();
  T(0)->SetState(TState::Account);
  BaseStaff* cashier = Figure("fwy_sy1");
  ASSERT_TRUE(kit->RunUntil([&] { return cashier->state == S::Working; }, 30));
  EXPECT_EQ(cashier->curIndex, "work");
  const double began = eng::Time::GameTime();
  ASSERT_TRUE(kit->RunUntil([&] { return T(0)->state == TState::Clean; }, 30));
  EXPECT_NEAR(eng::Time::GameTime() - began, 8.0, 0.05);
  EXPECT_EQ(SimStats::Inst().tablesPaidByCashier, 1);
}

TEST_F(StaffTest, TheWasherWashesTenSecondsFromTheLastClearedTable) {
  Open({"fwy_xw1"});
  StartQuiet();
  auto* washer = static_cast<Washer*>(Figure("fwy_xw1"));
  T(0)->Btn_Clean();
  kit->Frames(1);
  EXPECT_EQ(washer->state, S::Work);
  EXPECT_TRUE(washer->workOnObj->ActiveSelf());
  kit->Run(5);
  T(1)->Btn_Clean();  // ten seconds from here, not twenty from the first
  kit->Run(9.9);
  EXPECT_EQ(washer->state, S::Work);
  kit->Run(0.2);
  EXPECT_EQ(washer->state, S::Idle);
  EXPECT_FALSE(washer->workOnObj->ActiveSelf());
}

TEST_F(StaffTest, TwoHiredWashersEachTakeAClearedTable) {
  struct Case {
    std::vector<std::string> hired;
    float firstWork, secondWork;  // after two tables cleared 3 s apart
  };
  const float wash = Washer::kWashSeconds;
  for (const Case& c : std::vector<Case>{
           {{"fwy_xw1", "fwy_xw2"}, wash - 3, wash},  // the second table goes to the free washer
           {{"fwy_xw2"}, 0, wash},                    // the second washer alone washes them all
       }) {
    Open(c.hired);
    StartQuiet();
    auto* first = static_cast<Washer*>(Figure("fwy_xw1"));
    auto* second = static_cast<Washer*>(Figure("fwy_xw2"));
    T(0)->Btn_Clean();
    kit->Run(3);
    T(1)->Btn_Clean();
    EXPECT_NEAR(first->workTime, c.firstWork, 0.05) << c.hired.size() << " hired";
    EXPECT_NEAR(second->workTime, c.secondWork, 0.05) << c.hired.size() << " hired";
    kit->Frames(1);
    EXPECT_EQ(second->state, S::Work) << c.hired.size() << " hired";
  }
}

TEST_F(StaffTest, AWasherNotHiredGetsNoDishes) {
  Open({});
  StartQuiet();
  T(0)->Btn_Clean();
  EXPECT_EQ(static_cast<Washer*>(Figure("fwy_xw1"))->workTime, 0.0f);
  EXPECT_FALSE(Figure("fwy_xw1")->GetNode()->ActiveSelf());  // locked figures are hidden
}

TEST_F(StaffTest, AWorkerLeftAloneIdlesThirtySecondsAndResumesWithAFreshTimer) {
  Open({"fwy_fw1"});
  StartQuiet();
  BaseStaff* w = Figure("fwy_fw1");
  const float moyu = Row("fwy_fw1")->data.moyuTime;
  kit->Run(moyu - 0.1);
  EXPECT_EQ(w->state, S::Idle);
  kit->Run(0.2);
  ASSERT_EQ(w->state, S::Moyu);
  EXPECT_TRUE(w->popo->GetNode()->ActiveSelf());
  EXPECT_EQ(w->popo->Sprite().rfind("popo", 0), 0u);
  EXPECT_TRUE(w->raycaster->RaycastTarget());
  EXPECT_EQ(SimStats::Inst().staffIdleEvents, 1);
  kit->Run(29.8);
  EXPECT_EQ(w->state, S::Moyu);
  kit->Run(0.2);
  EXPECT_EQ(w->state, S::Idle);
  EXPECT_FALSE(w->popo->GetNode()->ActiveSelf());
  EXPECT_FALSE(w->raycaster->RaycastTarget());
  kit->Run(moyu - 0.3);
  EXPECT_EQ(w->state, S::Idle);
  kit->Run(0.4);
  EXPECT_EQ(w->state, S::Moyu);
}

TEST_F(StaffTest, ATapOnAnIdlingWorkerPaysAndKeepsItsTimer) {
  Open({"fwy_fw1"});
  Row("fwy_fw1")->data.moyuAwards = {{Currency::Coin, 1900, 1.0f}};
  StartQuiet();
  BaseStaff* w = Figure("fwy_fw1");
  auto* button = w->GetComponent<eng::Button>();
  const int64_t coins = PlayerInfo::Inst().Coin();
  button->Click();  // not idling: nothing
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);
  const float moyu = Row("fwy_fw1")->data.moyuTime;
  kit->Run(moyu + 10.05);  // idling for 10 s
  ASSERT_EQ(w->state, S::Moyu);
  button->Click();
  EXPECT_EQ(w->state, S::Idle);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + 1900);
  EXPECT_EQ(SimStats::Inst().idleRewardCoins, 1900);
  kit->Run(moyu - 10 - 0.2);
  EXPECT_EQ(w->state, S::Idle);
  kit->Run(0.4);
  EXPECT_EQ(w->state, S::Moyu);
}

TEST_F(StaffTest, ABusyWorkerWhoseIdleTimeHasComeWalksHomeFirst) {
  Open({"fwy_fw1"});
  StartQuiet();
  BaseStaff* w = Figure("fwy_fw1");
  w->moyuTimer = Row("fwy_fw1")->data.moyuTime;  // due while busy
  w->SetState(S::Work);
  OrderWaiting(T(0));
  w->OnWork();
  EXPECT_EQ(w->state, S::Walk);
  EXPECT_EQ(T(0)->state, TState::Order);  // the order waits
  ASSERT_TRUE(kit->RunUntil([&] { return w->state == S::Moyu; }, 30));
}

TEST_F(StaffTest, TheChefCooksWhileAnyTableCooks) {
  Open({"fwy_cf1"});
  StartQuiet();
  auto* chef = static_cast<Chef*>(Figure("fwy_cf1"));
  EXPECT_EQ(chef->state, S::Idle);
  T(0)->order = std::make_unique<GuestOrder>();
  T(0)->order->orders.Add(DataManager::GetModle<Dish>().Find("my_se"), 1);
  T(0)->Order(true);
  kit->Frames(1);
  EXPECT_EQ(chef->state, S::Work);
  EXPECT_TRUE(chef->workOnObj->ActiveSelf());
  ASSERT_TRUE(kit->RunUntil([&] { return T(0)->state == TState::MealFood; }, 30));
  kit->Frames(1);
  EXPECT_EQ(chef->state, S::Idle);
  EXPECT_FALSE(chef->workOnObj->ActiveSelf());
}

TEST_F(StaffTest, TheGreeterBowsEveryTenSecondsForItsServeTime) {
  Open({"fwy_yb1"});
  StartQuiet();
  BaseStaff* greeter = Figure("fwy_yb1");
  kit->Run(9.95);
  EXPECT_EQ(greeter->state, S::Idle);
  kit->Run(0.1);
  ASSERT_EQ(greeter->state, S::Working);
  EXPECT_EQ(greeter->curIndex, "work");
  const double serve = Row("fwy_yb1")->data.serveTime;
  kit->Run(serve - 0.1);
  EXPECT_EQ(greeter->state, S::Working);
  kit->Run(0.2);
  EXPECT_EQ(greeter->state, S::Idle);
}

TEST_F(StaffTest, TheVisitorsTimerAlternatesAndStandsStillWhileOneIsThere) {
  Open({});
  int cruises = 0, checks = 0;
  bool showing = false;
  ActorHooks& hooks = ActorHooks::Inst();
  hooks.caishenCruise = [&] { ++cruises, showing = true; };
  hooks.checkerCheck = [&] { ++checks, showing = true; };
  hooks.caishenShowing = [&] { return showing; };
  StartQuiet();
  kit->Run(119.9);
  EXPECT_EQ(cruises, 0);
  kit->Run(0.2);
  EXPECT_EQ(cruises, 1);
  kit->Run(500);  // the god stays: the inspector's time does not run
  EXPECT_EQ(checks, 0);
  showing = false;
  kit->Run(239.8);
  EXPECT_EQ(checks, 0);
  kit->Run(0.3);
  EXPECT_EQ(checks, 1);
  showing = false;
  kit->Run(120.1);
  EXPECT_EQ(cruises, 2);

  // The tutorial stops the clock as well.
  showing = false;
  hooks.guiding = [] { return true; };
  kit->Run(300);
  EXPECT_EQ(checks, 1);
}

TEST_F(StaffTest, WithTheGodOfWealthHiredTheInspectorComesOnceAndTheGodNever) {
  Open({"fwy_cs"});
  int cruises = 0, checks = 0;
  ActorHooks::Inst().caishenCruise = [&] { ++cruises; };
  ActorHooks::Inst().checkerCheck = [&] { ++checks; };
  StartQuiet();
  EXPECT_TRUE(kit->staff->isChecker);
  kit->Run(240.2);
  EXPECT_EQ(checks, 1);
  kit->Run(1000);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(cruises, 0);
}

TEST_F(StaffTest, HiringShowsTheFigureAndAnOutfitChangeRedressesIt) {
  Open({});
  StartQuiet();
  BaseStaff* w = Figure("fwy_fw1");
  EXPECT_FALSE(w->GetNode()->ActiveSelf());
  Row("fwy_fw1")->SetLevel(0);
  kit->staff->OnStaffUnlock("fwy_fw1");
  EXPECT_TRUE(w->GetNode()->ActiveSelf());
  ASSERT_NE(w->animator, nullptr);
  EXPECT_EQ(w->GetNode()->Child(0)->Name(), "cloth_fwy_fw1_0");  // drawn first, under the bubble
  kit->staff->OnStaffChangeCloth("fwy_fw1", "cloth_fwy_fw1_1");
  kit->Frames(1);
  EXPECT_EQ(w->GetNode()->Child(0)->Name(), "cloth_fwy_fw1_1");
  eng::LogCapture log;
  w->LoadCloth("cloth_nobody");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cloth_nobody not found"));
  EXPECT_EQ(w->animator, nullptr);
}

TEST_F(StaffTest, AnIdlingWorkerOffScreenPointsTheRoomsArrowItsWay) {
  Open({"fwy_fw1"});
  StartQuiet();
  BaseStaff* w = Figure("fwy_fw1");
  eng::Node* screen = kit->engine.GetScene().CreateNode("Screen");
  screen->SetSizeDelta({1080, 1920});
  auto* room = screen->AddComponent<BaseRoom>();
  room->rect = screen;
  w->room = room;
  const eng::Vec3 home = w->GetNode()->WorldPosition();
  struct Case {
    float x;
    int border;
  };
  w->OnMoyu();
  for (const Case c : {Case{-700, -1}, Case{0, 0}, Case{700, 1}}) {
    w->GetNode()->SetWorldPosition({c.x, home.y, 0});
    EXPECT_EQ(w->ScreenBorder(), c.border) << c.x;
  }
  w->MoyuEnd(false);
  w->GetNode()->SetWorldPosition({-700, home.y, 0});
  EXPECT_EQ(w->ScreenBorder(), 0);  // only idling workers count
}

// The player's tap on a bubble whose job a worker has claimed does the job at once; the
// worker drops it (nothing done or paid twice), takes the next job waiting and ends at home.
TEST_F(StaffTest, ATapDoesTheJobAWorkerIsOnItsWayToAndTheWorkerGoesOnToTheNext) {
  enum class When { Walking, Carrying, Working };
  struct Case {
    const char* name;
    const char* hire;
    TState job;
    int bubble;
    When when;
    TState after;  // the state the job puts the table in
  };
  const Case cases[] = {
      {"order, waiter walking to it", "fwy_fw1", TState::Order, 0, When::Walking, TState::Cooking},
      {"order, waiter taking it", "fwy_fw1", TState::Order, 0, When::Working, TState::Cooking},
      {"meal, waiter carrying it", "fwy_fw1", TState::MealFood, 1, When::Carrying, TState::Eating},
      {"meal, waiter serving it", "fwy_fw1", TState::MealFood, 1, When::Working, TState::Eating},
      {"bill, cashier walking to it", "fwy_sy1", TState::Account, 2, When::Walking, TState::Clean},
      {"bill, cashier collecting it", "fwy_sy1", TState::Account, 2, When::Working, TState::Clean},
      {"dirty table, waiter walking to it", "fwy_fw1", TState::Clean, 3, When::Walking, TState::Empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({c.hire});
    StaffHindle* row = Row(c.hire);
    row->data.serveTime = 10;  // long enough to tap while the worker is at the table
    row->data.moyuTime = 1e9f;
    StartQuiet();
    BaseStaff* w = Figure(c.hire);
    auto give = [&](Table* t) {
      OrderWaiting(t);  // an order of owned dishes: its bill is known and paid in full
      if (c.job != TState::Order) t->SetState(c.job);
    };
    std::map<Table*, int> done;  // times each table entered the job's end state
    for (Table* t : {T(0), T(1)})
      t->onStateChanged.Add([&done, &c](Table* table, TState s) {
        if (s == c.after) ++done[table];
      });

    give(T(0));
    kit->Frames(1);
    ASSERT_EQ(T(0)->state, TState::Waiter);
    ASSERT_EQ(T(0)->Worker(), w);
    give(T(1));  // waits for the worker
    switch (c.when) {
      case When::Walking:  // it set off this frame
        ASSERT_EQ(w->state, S::Walk);
        break;
      case When::Carrying:
        ASSERT_TRUE(kit->RunUntil([&] { return w->curIndex == "work1"; }, 30));
        break;
      case When::Working:
        ASSERT_TRUE(kit->RunUntil([&] { return w->state == S::Working; }, 30));
        break;
    }
    ASSERT_EQ(T(0)->Worker(), w);
    eng::Node* bubble = T(0)->stateObjs[static_cast<size_t>(c.bubble)];
    ASSERT_TRUE(bubble->ActiveSelf()) << "the claimed job's bubble stays up";
    const int64_t coins = PlayerInfo::Inst().Coin();
    bubble->GetComponent<eng::Button>()->Click();

    EXPECT_EQ(T(0)->state, c.after);
    EXPECT_EQ(done[T(0)], 1);
    EXPECT_EQ(T(0)->Worker(), nullptr);
    EXPECT_EQ(T(1)->Worker(), w) << "the worker went straight on to the next job";
    const int64_t bill = PlayerInfo::Inst().Coin() - coins;
    if (c.job == TState::Account) {
      EXPECT_GT(bill, 0);
      EXPECT_EQ(SimStats::Inst().tablesPaidByTap, 1);
    } else {
      EXPECT_EQ(bill, 0);
    }

    ASSERT_TRUE(kit->RunUntil([&] { return done[T(1)] == 1; }, 60));
    ASSERT_TRUE(kit->RunUntil([&] { return w->state == S::Idle && !w->mover->IsMove(); }, 120))
        << "the worker ends at home, idle";
    kit->Run(10);
    EXPECT_EQ(done[T(0)], 1) << "the tapped job was not done a second time";
    EXPECT_EQ(done[T(1)], 1);
    if (c.job == TState::Account) {
      // The tapped bill once, the other by the cashier: the same order, the same amount.
      EXPECT_EQ(SimStats::Inst().tablesPaidByTap, 1);
      EXPECT_EQ(SimStats::Inst().tablesPaidByCashier, 1);
      EXPECT_EQ(PlayerInfo::Inst().Coin() - coins, 2 * bill);
    }
  }
}

}  // namespace
