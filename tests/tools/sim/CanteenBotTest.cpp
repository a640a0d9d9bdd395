// The economy simulator's bot on short runs of the game's own scene: one play period makes
// a new restaurant hire and level up through the purchase calls, the policies tap as they
// say, the time away between periods brings the welcome-back reward, the files come out
// readable, and the restaurant around each purchase can be played again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/tools/sim/BotRun.h"
#include "tools/sim/CanteenBot.h"

namespace {

using canteen_sim::Options;
using canteen_sim::Policy;
using canteen_sim::Result;

Result PlayBot(Policy policy, int periods, double seconds, uint64_t seed = 3, const std::string& out = "") {
  BotRun run;
  run.policy = policy;
  run.periods = periods;
  run.seconds = seconds;
  run.seed = seed;
  run.out = out;
  return run.Play();
}

TEST(CanteenBotTest, OnePeriodReachesTheFirstHireAndTheFirstLevelUp) {
  for (Policy policy : {Policy::Greedy, Policy::Tapper}) {
    SCOPED_TRACE(static_cast<int>(policy));
    const Result r = PlayBot(policy, 1, 20 * 60);
    EXPECT_GE(r.firstHire, 0) << "no staff hired in 20 minutes";
    ASSERT_FALSE(r.levelAt.empty()) << "no level-up in 20 minutes";
    EXPECT_GE(r.finalLevel, 2);
    bool hired = false, levelled = false;
    for (const auto& p : r.purchases) {
      hired |= p.kind == "staff";
      levelled |= p.kind == "level";
      if (p.kind != "level") {
        EXPECT_GT(p.price, 0) << p.kind << " " << p.id;
      }
    }
    EXPECT_TRUE(hired && levelled);
    // Samples a minute apart, the balance never below zero.
    for (size_t i = 1; i < r.samples.size(); ++i) {
      EXPECT_NEAR(r.samples[i].playSeconds - r.samples[i - 1].playSeconds, 60, 1);
      EXPECT_GE(r.samples[i].coins, 0);
      EXPECT_GE(r.samples[i].purchases, r.samples[i - 1].purchases);
    }
  }
}

TEST(CanteenBotTest, PoliciesTapAsTheySay) {
  // The idle player never taps a bill; the greedy one taps them while no cashier works (here
  // it buys nothing, so none ever does), and leaves them to the cashier once one is hired.
  const Result idle = PlayBot(Policy::Idle, 1, 10 * 60);
  EXPECT_EQ(idle.tapBills, 0);
  Options o;
  o.policy = Policy::Greedy;
  o.periodSeconds = 10 * 60;
  o.periods = 1;
  o.seed = 3;
  o.maxPurchases = 0;
  std::string error;
  const Result unstaffed = canteen_sim::Play(o, error);
  EXPECT_GT(unstaffed.tapBills, 0);
  EXPECT_EQ(unstaffed.cashierBills, 0);
  const Result greedy = PlayBot(Policy::Greedy, 1, 10 * 60);
  ASSERT_GE(greedy.firstUntappedBill, 0) << "a cashier is hired in ten minutes";
  EXPECT_GT(greedy.cashierBills, 0);
}

// A tap does the job a worker is walking to: the tapper, looking twice a second, takes every
// bill before the cashier (hired in the first minute) gets there. At one tap every eight
// seconds, the longest-waiting bubble first, it falls behind and the cashier collects some.
TEST(CanteenBotTest, ATapperTakesTheBillsFromTheCashierUnlessItsPaceFallsBehind) {
  BotRun run;
  run.seconds = 10 * 60;
  run.seed = 3;
  const Result quick = run.Play();
  ASSERT_GE(quick.firstHire, 0);
  EXPECT_GT(quick.tapBills, 0);
  EXPECT_EQ(quick.cashierBills, 0);
  run.tapSeconds = 8;
  const Result paced = run.Play();
  EXPECT_GT(paced.taps, 0);
  EXPECT_LE(paced.taps, 10 * 60 / 8 + 1);
  EXPECT_GT(paced.cashierBills, 0);
  EXPECT_GT(paced.tapBills, 0);
}

TEST(CanteenBotTest, TimeAwayBetweenPeriodsPaysTheWelcomeBackReward) {
  const Result one = PlayBot(Policy::Greedy, 1, 10 * 60);
  EXPECT_EQ(one.offlineCoins, 0);
  const Result two = PlayBot(Policy::Greedy, 2, 10 * 60);
  EXPECT_GT(two.offlineCoins, 0);
  ASSERT_GE(two.samples.size(), 2u);
  // The second period starts hours later on the game's clock.
  EXPECT_GT(two.samples.back().gameSeconds - two.samples.back().playSeconds, 3600);
}

TEST(CanteenBotTest, WritesTheSeriesTheSummaryAndTheChart) {
  const std::string dir = ::testing::TempDir() + "canteen-sim-files-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  const Result r = PlayBot(Policy::Greedy, 1, 5 * 60, 4, dir);
  std::ifstream csv(dir + "/series.csv");
  std::string header, line;
  std::getline(csv, header);
  EXPECT_EQ(header, "play_seconds,game_seconds,coins,food_tickets,level,income_per_minute,purchases,facility,serve,food");
  int rows = 0;
  while (std::getline(csv, line)) ++rows;
  EXPECT_EQ(rows, static_cast<int>(r.samples.size()));
  std::ifstream summary(dir + "/summary.txt");
  std::stringstream text;
  text << summary.rdbuf();
  EXPECT_NE(text.str().find("first hire: "), std::string::npos);
  EXPECT_NE(text.str().find("first bill paid without a tap: "), std::string::npos);
  std::ifstream png(dir + "/chart.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// The states written around each purchase differ by that purchase alone, and a run started
// from one buys nothing and plays that restaurant.
TEST(CanteenBotTest, TheRestaurantJustBeforeAndAfterEachPurchaseIsWritten) {
  const std::string dir = ::testing::TempDir() + "canteen-sim-states-" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  BotRun run;
  run.seconds = 3 * 60;
  run.out = dir;
  run.states = true;
  const Result r = run.Play();
  ASSERT_GE(r.purchases.size(), 4u);
  auto load = [&](size_t n, const char* when) {
    char name[32];
    std::snprintf(name, sizeof name, "/states/%03zu-%s.json", n, when);
    std::ifstream in(dir + name);
    EXPECT_TRUE(in.good()) << name;
    return nlohmann::json::parse(in, nullptr, false);
  };
  for (size_t n = 1; n <= 4; ++n) {
    const canteen_sim::Purchase& p = r.purchases[n - 1];
    SCOPED_TRACE(std::to_string(n) + ": " + p.kind + " " + p.id);
    const nlohmann::json before = load(n, "before"), after = load(n, "after");
    ASSERT_TRUE(before.is_object() && after.is_object());
    std::vector<std::string> changed;
    for (auto it = after.begin(); it != after.end(); ++it)
      if (!before.contains(it.key()) || before[it.key()] != it.value()) changed.push_back(it.key());
    if (p.kind == "level") {
      ASSERT_EQ(changed, std::vector<std::string>{"Restaurant"});
      EXPECT_EQ(after["Restaurant"].get<int>(), before["Restaurant"].get<int>() + 1);
    } else if (p.kind == "staff" || p.kind == "staff-up" || p.kind == "dish" || p.kind == "dish-up") {
      const std::string key = (p.kind[0] == 's' ? "Staff_Level" : "Dish_Level") + p.id;
      ASSERT_EQ(changed, std::vector<std::string>{key});
      EXPECT_EQ(after[key].get<int>(), before[key].get<int>() + 1);
    } else {
      ASSERT_EQ(p.kind, "decoration");
      EXPECT_EQ(changed.size(), 2u);
      EXPECT_EQ(after["DecorationIsOwn" + p.id], 1);
    }
  }
  const std::ifstream last(dir + "/states/004-after.json");
  std::stringstream text;
  text << last.rdbuf();
  BotRun again;
  again.seconds = 60;
  again.profile = text.str();
  again.maxPurchases = 0;
  const Result from = again.Play();
  EXPECT_TRUE(from.purchases.empty());
  EXPECT_GT(from.earned, 0);
  std::filesystem::remove_all(dir);
}

TEST(CanteenBotTest, PlayPeriodsParse) {
  struct Case {
    const char* text;
    bool ok;
    int periods;
    double seconds;
  };
  for (const Case& c : {Case{"3x20m", true, 3, 1200}, Case{"2x90s", true, 2, 90}, Case{"1x1.5h", true, 1, 5400},
                        Case{"x20m", false, 0, 0}, Case{"3x20", false, 0, 0}, Case{"0x20m", false, 0, 0},
                        Case{"3x-1m", false, 0, 0}, Case{"3y20m", false, 0, 0}}) {
    int periods = 0;
    double seconds = 0;
    EXPECT_EQ(canteen_sim::ParsePlay(c.text, periods, seconds), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(periods, c.periods) << c.text;
      EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
    }
  }
}

}  // namespace
