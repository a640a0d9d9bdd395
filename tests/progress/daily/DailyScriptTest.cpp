// A player's taps from the home screen: today's sign-in, then the first online gift once its
// countdown ran out, taken plainly, and the second one doubled with the slot and a video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/SDK_GA_Manager.h"
#include "tests/progress/daily/DailyFixture.h"

namespace test {
namespace {

TEST_F(DailyGame, AScriptClaimsTheDayAndTwoGiftsByTaps) {
  // The name is fixed, so a file left by an earlier run is removed before the test starts.
  const auto events = std::filesystem::temp_directory_path() / "i21_daily_events.jsonl";
  std::filesystem::remove(events);
  std::string error;
  PlayDaily(DesktopAdMode::Watch);
  // Opened once the game is running, so events from the start-up itself are not in the file.
  ASSERT_TRUE(SDK_GA_Manager::Inst().SetEventLog(events.string(), error)) << error;
  const int64_t coins = Coins();
  const int64_t money = Money();
  // The day's row and both gifts are copied before the taps, since claiming moves the game on to
  // the next ones.
  const SignInData day1 = Days().WeekRows(1)[0];
  const OnLineData gift1 = Gifts().data[0];
  const OnLineData gift2 = Gifts().data[1];
  // The two gifts must differ in currency: the first then shows only in the coins and the second
  // only in the money, and the sums below can tell them apart.
  ASSERT_EQ(gift1.currency, Currency::Coin);
  ASSERT_EQ(gift2.currency, Currency::Money);
  // The waits come from the gifts' own countdowns plus one second, so a change in the gift table
  // does not break the script. An empty result means that every step passed.
  EXPECT_EQ(RunScript("tap PanelHome/SignIn\n"
                      "wait 0.5\n"
                      "expect-active PanelSignIn/Cells/SignInItem0/claim\n"
                      "tap PanelSignIn/SignInItem0\n"
                      "wait 0.5\n"
                      "expect-active PanelSignIn/Cells/SignInItem0/claimed\n"
                      "tap PanelSignIn/Quit\n"
                      "wait " + std::to_string(gift1.seconds + 1) + "\n"
                      "expect-active PanelHome/AwardGet\n"
                      "tap PanelHome/Award\n"
                      "wait 0.5\n"
                      "tap PanelOnLine/Get\n"
                      "wait " + std::to_string(gift2.seconds + 1) + "\n"
                      "tap PanelHome/Award\n"
                      "wait 0.5\n"
                      "tap PanelOnLine/Double\n"
                      "wait 25\n",
                      400),
            "");
  EXPECT_EQ(Coins(), coins + day1.num + gift1.num) << "the day's coins and the first gift";
  const int64_t doubled = Money() - money;
  // The multiplier is drawn at random, so only its limits are checked: at least 2 and a whole
  // number. A gift of 100 at x3 adds 300, and 300 % 100 is 0.
  EXPECT_GE(doubled, gift2.num * 2) << "the second gift, times the slot's multiplier";
  EXPECT_EQ(doubled % gift2.num, 0);
  // The index names the next gift to take, so it is 2 after gifts 0 and 1.
  EXPECT_EQ(Gifts().Award(), 2);
  EXPECT_EQ(UIManager::GetUI<PanelOnLine>(), nullptr);

  // The plain take of gift 0 and the doubled take of gift 1 are reported with their index.
  std::vector<std::pair<std::string, std::string>> taken;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json j = nlohmann::json::parse(line);
    const std::string name = j["event"];
    // The log also holds the other events of the session, so only the two kinds of taking are
    // picked out, in the order they happened.
    if (name == "Online" || name == "Online_Double") taken.emplace_back(name, j["params"]["挡位"]);
  }
  const std::vector<std::pair<std::string, std::string>> want = {{"Online", "0"}, {"Online_Double", "1"}};
  EXPECT_EQ(taken, want);
  SDK_GA_Manager::Inst().SetEventLog("", error);
  std::filesystem::remove(events);
}

}  // namespace
}  // namespace test
