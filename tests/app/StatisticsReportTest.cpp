// The save's statistics in the headless report: counted while the restaurant runs, kept in
// the save folder and added to by the next run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

using testing_support::TempDir;

nlohmann::json ReadJson(const std::string& path) {
  return nlohmann::json::parse(test::ReadFileText(path), nullptr, false);
}

TEST(StatisticsReport, CountedWhileTheRestaurantRunsAndAddedToByTheNextRun) {
  TempDir dir;
  const std::string data = dir / "save";
  {
    // A waiter, a chef, a washer and a cashier: bills are paid by staff without a tap.
    std::ofstream profile(dir / "profile.json");
    profile << R"({"Staff_Levelfwy_fw1": 0, "Staff_Levelfwy_cf1": 0, "Staff_Levelfwy_xw1": 0,
                   "Staff_Levelfwy_sy1": 0, "DecorationIsOwnhi_tablea3_01": 1})";
  }
  const test::GameRun first = test::RunGame({"--headless", "--data-dir", data, "--profile", dir / "profile.json",
                                             "--game-seconds", "900", "--report", dir / "first.json"},
                                            120);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const nlohmann::json r1 = ReadJson(dir / "first.json");
  ASSERT_TRUE(r1.contains("statistics")) << r1.dump(2);
  const nlohmann::json& s1 = r1["statistics"];
  const int64_t bills1 = r1["tablesPaidByCashier"].get<int64_t>();
  ASSERT_GT(bills1, 0) << r1.dump(2);
  EXPECT_EQ(s1["billsPaidByStaff"].get<int64_t>(), bills1);
  EXPECT_EQ(s1["billsPaidByHand"].get<int64_t>(), 0);
  EXPECT_GE(s1["guestsServed"].get<int64_t>(), bills1);
  EXPECT_LE(s1["guestsServed"].get<int64_t>(), 4 * bills1);
  EXPECT_GE(s1["dishesSold"].get<int64_t>(), bills1);
  // Every coin of the bills is an earning; the best bill is one of them.
  EXPECT_GE(s1["coinsEarned"].get<int64_t>(), r1["billCoins"].get<int64_t>());
  EXPECT_GT(s1["bestBill"].get<int64_t>(), 0);
  EXPECT_LE(s1["bestBill"].get<int64_t>(), r1["billCoins"].get<int64_t>());
  EXPECT_NEAR(s1["timePlayedSeconds"].get<double>(), 900.0, 15.0);
  EXPECT_EQ(s1["daysPlayed"].get<int64_t>(), 1);
  EXPECT_FALSE(s1["since"].get<std::string>().empty());

  const test::GameRun second =
      test::RunGame({"--headless", "--data-dir", data, "--game-seconds", "300", "--report", dir / "second.json"}, 120);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const nlohmann::json r2 = ReadJson(dir / "second.json");
  const nlohmann::json& s2 = r2["statistics"];
  // The run's own counters start at nothing; the save's go on from the first run's.
  EXPECT_EQ(s2["billsPaidByStaff"].get<int64_t>(), bills1 + r2["tablesPaidByCashier"].get<int64_t>());
  EXPECT_GE(s2["coinsEarned"].get<int64_t>(), s1["coinsEarned"].get<int64_t>() + r2["billCoins"].get<int64_t>());
  EXPECT_NEAR(s2["timePlayedSeconds"].get<double>(), 1200.0, 30.0);
  EXPECT_EQ(s2["since"], s1["since"]);
  EXPECT_GE(s2["bestBill"].get<int64_t>(), s1["bestBill"].get<int64_t>());
}

}  // namespace
