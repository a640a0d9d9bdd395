// Ten game minutes of a fresh restaurant with the first worker of every role hired, on
// the game's own scene (as the headless launcher makes it) and on the restaurant built in
// code: the groups come on time, every table state is reached, the workers do the work,
// every coin earned is a paid bill or a swept piece (by the counters and by the analytics
// log), and when the street empties no group is left and no table stays reserved.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "framework/FrameworkComponents.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/StartScene.h"
#include "framework/language/LanguageManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/stats/SimStats.h"
#include "sim/stats/StoreProfile.h"
#include "sim/tables/ActorComponents.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"
#include "tests/flows/GameSceneRun.h"
#include "tests/flows/kit/RestaurantKit.h"

namespace {

using State = Table::State;

const std::vector<std::string> kFirstOfEveryRole = {"fwy_fw1", "fwy_cf1", "fwy_sy1",
                                                    "fwy_xw1", "fwy_qj1", "fwy_yb1"};
constexpr uint64_t kSeed = 20261223;

// A running restaurant the checks below look at.
class Restaurant {
 public:
  virtual ~Restaurant() = default;
  virtual void Frames(int n) = 0;
  virtual double FrameSeconds() const = 0;
  // Game time at which the simulation started (the three first groups came then).
  double startedAt = 0;
};

class KitRestaurant final : public Restaurant {
 public:
  KitRestaurant() {
    KitOptions o;
    o.hire = kFirstOfEveryRole;
    o.seed = kSeed;
    kit_ = std::make_unique<RestaurantKit>(o);
    kit_->Start();
    startedAt = eng::Time::GameTime();
    kit_->orders->InitGuest(3);
  }
  void Frames(int n) override { kit_->Frames(n); }
  double FrameSeconds() const override { return kit_->runner.FrameSeconds(); }

 private:
  std::unique_ptr<RestaurantKit> kit_;
};

// The game scene from its templates, run as the headless launcher runs it.
class GameRestaurant final : public Restaurant {
 public:
  GameRestaurant() : game_(Profile(), kSeed) { startedAt = game_.startedAt; }
  void Frames(int n) override { game_.runner->Step(n); }
  double FrameSeconds() const override { return GameSceneRun::kFrame; }

 private:
  static std::string Profile() {
    std::string profile = "{\"Guide_PassRubbish\": 1, \"Guide_PassLevel\": 1";
    for (const std::string& id : kFirstOfEveryRole) profile += ", \"Staff_Level" + id + "\": 0";
    return profile + "}";
  }
  GameSceneRun game_;
};

int CountEvents(const std::string& path, const std::string& event) {
  std::ifstream in(path);
  std::string line;
  int n = 0;
  while (std::getline(in, line))
    if (line.find("\"event\":\"" + event + "\"") != std::string::npos) ++n;
  return n;
}

enum class Scene { Game, Kit };

class RestaurantFlow : public ::testing::TestWithParam<Scene> {
 protected:
  void SetUp() override {
    if (GetParam() == Scene::Game)
      place = std::make_unique<GameRestaurant>();
    else
      place = std::make_unique<KitRestaurant>();
    ASSERT_NE(OrderMgr::Inst, nullptr);
    orders = OrderMgr::Inst;
    orders->EnsureLists();
    std::string error;
    ASSERT_TRUE(SDK_GA_Manager::Inst().SetEventLog(eventLog, error)) << error;
    for (Table* t : orders->tables) {
      t->onStateChanged.Add([this, t](Table*, State to) {
        visited.insert(to);
        ++moves[{last.count(t) ? last[t] : State::Empty, to}];
        last[t] = to;
      });
    }
    PlayerInfo::Inst().AddCurrencyAction.Add([this](int64_t amount, Currency c) {
      if (c == Currency::Coin) coinsGained += amount;
    });
    startCoins = PlayerInfo::Inst().Coin();
    startStats = SimStats::Inst();
  }
  void TearDown() override {
    std::string error;
    SDK_GA_Manager::Inst().SetEventLog("", error);
    std::remove(eventLog.c_str());
    place.reset();
  }

  // Steps `seconds`, noting each arrival's time and the oldest live group's age.
  void RunWatching(double seconds) {
    const auto frames = static_cast<int64_t>(seconds / place->FrameSeconds() + 0.5);
    for (int64_t f = 0; f < frames; ++f) {
      const int64_t before = SimStats::Inst().groupsArrived;
      place->Frames(1);
      if (SimStats::Inst().groupsArrived > before) arrivals.push_back(eng::Time::GameTime());
      for (GuestGroup* g : orders->curGuest) {
        oldestAge = std::max(oldestAge, eng::Time::GameTime() - g->BornTime());
        for (const eng::Weak<Guest>& m : g->guests) members[m.Id()] = m;
      }
    }
  }

  std::unique_ptr<Restaurant> place;
  OrderMgr* orders = nullptr;
  std::string eventLog =
      std::string("flow_events_") + (GetParam() == Scene::Game ? "game" : "kit") + ".jsonl";
  std::set<State> visited;
  std::map<Table*, State> last;
  std::map<std::pair<State, State>, int> moves;
  std::vector<double> arrivals;
  double oldestAge = 0;
  std::map<eng::InstanceId, eng::Weak<Guest>> members;  // every group member seen
  int64_t coinsGained = 0;
  int64_t startCoins = 0;
  SimStats startStats;
};

TEST_P(RestaurantFlow, TenMinutesOfAFreshRestaurant) {
  EXPECT_EQ(SimStats::Inst().groupsArrived, 3);  // the first three groups, at the start
  const float interval = (1.0f - OrderMgr::GetFuncData(DecorationFunc::UpGuestSpeed)) * 10.0f;
  RunWatching(600);
  const SimStats& s = SimStats::Inst();

  // The first group after 3 s, then one every interval.
  const double frame = place->FrameSeconds();
  ASSERT_GE(arrivals.size(), 50u);
  EXPECT_NEAR(arrivals[0] - place->startedAt, 3.0, 1.5 * frame);
  for (size_t i = 1; i < arrivals.size(); ++i)
    EXPECT_NEAR(arrivals[i] - arrivals[i - 1], interval, 1.5 * frame) << i;

  for (int st = 0; st < Table::kStateCount; ++st)
    EXPECT_TRUE(visited.count(static_cast<State>(st)))
        << "never reached " << Table::StateName(static_cast<State>(st));

  // Waiters took orders, served and cleared; the cashier took every bill (nobody tapped);
  // the cleaner swept.
  EXPECT_GT((moves[{State::Order, State::Waiter}]), 5);
  EXPECT_GT((moves[{State::MealFood, State::Waiter}]), 5);
  EXPECT_GT((moves[{State::Clean, State::Waiter}]), 5);
  EXPECT_GT((moves[{State::Account, State::Waiter}]), 5);
  EXPECT_EQ(s.tablesPaidByTap, 0);
  EXPECT_EQ(s.tablesPaidByCashier, (moves[{State::Waiter, State::Clean}]));
  EXPECT_GT(s.rubbishSwept, 0);
  EXPECT_GE(s.groupsSeated, 8);
  EXPECT_GT(s.groupsTurnedAway + s.groupsGaveUp, 0);  // two tables and one bench fill up
  EXPECT_EQ(CountEvents(eventLog, "Table_Acount"), s.tablesPaidByCashier);

  // Every coin is a paid bill or a swept piece.
  EXPECT_GT(s.billCoins, 0);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), startCoins + s.billCoins + s.sweepCoins + s.idleRewardCoins);
  EXPECT_EQ(coinsGained, s.billCoins + s.sweepCoins + s.idleRewardCoins);

  // No group lived longer than queueing, eating and leaving can take.
  EXPECT_LT(oldestAge, 240.0);

  // The street empties: every group leaves and every table ends free, none reserved.
  orders->guestInterval = 1e9f;
  orders->guestTimer = 0;
  RunWatching(240);
  EXPECT_TRUE(orders->curGuest.empty()) << orders->curGuest.size() << " groups left";
  for (Table* t : orders->tables)
    EXPECT_EQ(t->state, State::Empty) << t->TableName() << " " << Table::StateName(t->state);
  for (TableWait* b : orders->waitTables) EXPECT_EQ(b->state, TableWait::State::Empty);
  int membersLeft = 0;
  for (const auto& [id, m] : members) membersLeft += m ? 1 : 0;
  EXPECT_EQ(membersLeft, 0) << "of " << members.size() << " guests";
}

INSTANTIATE_TEST_SUITE_P(Scenes, RestaurantFlow, ::testing::Values(Scene::Game, Scene::Kit),
                         [](const auto& info) {
                           return info.param == Scene::Game ? "GameScene" : "BuiltInCode";
                         });

}  // namespace
