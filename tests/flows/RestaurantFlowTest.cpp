// Ten game minutes of a fresh restaurant with the first worker of every role hired: the
// groups come on time, every table state is reached, the workers do the work, every coin
// earned is accounted for, and when the street empties nothing is left stuck or reserved.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "engine/core/Time.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/OrderMgr.h"
#include "sim/staff/BaseStaff.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"
#include "tests/flows/kit/RestaurantKit.h"

namespace {

using State = Table::State;

// Lines of the analytics log naming an event.
int CountEvents(const std::string& path, const std::string& event) {
  std::ifstream in(path);
  std::string line;
  int n = 0;
  while (std::getline(in, line))
    if (line.find("\"event\":\"" + event + "\"") != std::string::npos) ++n;
  return n;
}

class RestaurantFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    KitOptions options;
    options.hire = {"fwy_fw1", "fwy_cf1", "fwy_sy1", "fwy_xw1", "fwy_qj1", "fwy_yb1"};
    options.seed = 20261223;
    kit = std::make_unique<RestaurantKit>(options);
    std::string error;
    ASSERT_TRUE(SDK_GA_Manager::Inst().SetEventLog(eventLog, error)) << error;
    for (Table* t : kit->tables) {
      t->onStateChanged.Add([this, t](Table*, State to) {
        visited.insert(to);
        ++moves[{last[t], to}];
        last[t] = to;
      });
    }
    gains = PlayerInfo::Inst().AddCurrencyAction.Add([this](int64_t amount, Currency c) {
      if (c == Currency::Coin) coinsGained += amount;
    });
    startCoins = PlayerInfo::Inst().Coin();
  }
  void TearDown() override {
    std::string error;
    SDK_GA_Manager::Inst().SetEventLog("", error);
    std::remove(eventLog.c_str());
  }

  // Steps `seconds`, noting each arrival's time and the oldest live group's age.
  void RunWatching(double seconds) {
    const int64_t frames = static_cast<int64_t>(seconds * 60);
    for (int64_t f = 0; f < frames; ++f) {
      const int64_t before = SimStats::Inst().groupsArrived;
      kit->Frames(1);
      if (SimStats::Inst().groupsArrived > before) arrivals.push_back(eng::Time::GameTime());
      for (GuestGroup* g : kit->orders->curGuest)
        oldestAge = std::max(oldestAge, eng::Time::GameTime() - g->BornTime());
    }
  }

  std::unique_ptr<RestaurantKit> kit;
  std::string eventLog = "flow_events_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".jsonl";
  std::set<State> visited;
  std::map<Table*, State> last;
  std::map<std::pair<State, State>, int> moves;
  std::vector<double> arrivals;
  double oldestAge = 0;
  int64_t coinsGained = 0;
  int64_t startCoins = 0;
  int gains = 0;
};

TEST_F(RestaurantFlow, TenMinutesOfAFreshRestaurant) {
  kit->Start();
  const double startedAt = eng::Time::GameTime();
  kit->orders->InitGuest(3);
  const float interval = (1.0f - OrderMgr::GetFuncData(DecorationFunc::UpGuestSpeed)) * 10.0f;
  RunWatching(600);

  const SimStats& s = SimStats::Inst();
  // Besides the three groups of the start, the first comes after 3 s, then one every
  // interval.
  ASSERT_GE(arrivals.size(), 50u);
  const double frame = 1.0 / 60.0;
  EXPECT_NEAR(arrivals[0] - startedAt, 3.0, 2 * frame);
  for (size_t i = 1; i < arrivals.size(); ++i) EXPECT_NEAR(arrivals[i] - arrivals[i - 1], interval, 2 * frame) << i;

  for (int st = 0; st < Table::kStateCount; ++st)
    EXPECT_TRUE(visited.count(static_cast<State>(st))) << "never reached " << Table::StateName(static_cast<State>(st));

  // The workers did the work: waiters took orders, served and cleared; the cashier took
  // every bill (nobody tapped); the cleaner swept.
  EXPECT_GT((moves[{State::Order, State::Waiter}]), 5);
  EXPECT_GT((moves[{State::MealFood, State::Waiter}]), 5);
  EXPECT_GT((moves[{State::Clean, State::Waiter}]), 5);
  EXPECT_GT((moves[{State::Account, State::Waiter}]), 5);
  EXPECT_EQ(s.tablesPaidByTap, 0);
  EXPECT_EQ(s.tablesPaidByCashier, (moves[{State::Waiter, State::Clean}]));
  EXPECT_GT(s.rubbishSwept, 0);
  EXPECT_GE(s.groupsSeated, 10);
  EXPECT_GT(s.groupsTurnedAway + s.groupsGaveUp, 0);  // two tables and one bench fill up
  EXPECT_EQ(CountEvents(eventLog, "Table_Acount"), s.tablesPaidByCashier);

  // Every coin is a paid bill or a swept piece.
  EXPECT_GT(s.billCoins, 0);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), startCoins + s.billCoins + s.sweepCoins + s.idleRewardCoins);
  EXPECT_EQ(coinsGained, s.billCoins + s.sweepCoins + s.idleRewardCoins);

  // No group lived longer than queueing, eating and leaving can take.
  EXPECT_LT(oldestAge, 240.0);

  // The street empties: every group leaves and every table ends free, none reserved.
  kit->orders->guestInterval = 1e9f;
  kit->orders->guestTimer = 0;
  RunWatching(240);
  EXPECT_TRUE(kit->orders->curGuest.empty()) << kit->orders->curGuest.size() << " groups left";
  for (Table* t : kit->tables) EXPECT_EQ(t->state, State::Empty) << t->GetNode()->Name() << " " << Table::StateName(t->state);
  for (TableWait* b : kit->benches) EXPECT_EQ(b->state, TableWait::State::Empty);
  EXPECT_EQ(GuestGroup::GuestsUnder(kit->orders->outGuestParent), 0);
  EXPECT_EQ(GuestGroup::GuestsUnder(kit->orders->HallLayer()), 0);
}

}  // namespace
