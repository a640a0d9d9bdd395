// Time away is paid once, a clock set back changes nothing, and login days need a new date.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/template/Template.h"
#include "sim/rubbish/RubbishMgr.h"
#include "tests/sim/controller/ControllerFixture.h"

namespace {

using test::ControllerTest;

class TimeAway : public ControllerTest {
 protected:
  TimeAway() { RemoveOfflineDecorations(); }
  // The offline window's stand-in: shows what waits and, when `take`, pays it with "Get".
  void WatchOfflineWindow(bool take) {
    ScriptMain::Hooks().showOfflineAward = [this, take](int reward) {
      shown.push_back(reward);
      if (take) ScriptMain::TakeOfflineAward(1);
    };
  }
  std::vector<int> shown;
};

TEST_F(TimeAway, AStartCutShortDuringTheLaunchBarDoesNotPayTheSameAbsenceAgain) {
  WatchOfflineWindow(true);
  SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-600));
  const int64_t before = PlayerInfo::Inst().Coin();
  Start();
  RunSeconds(1.0);  // the launch bar is still running
  Quit();
  EXPECT_EQ(PlayerInfo::Inst().Coin(), before + 80);  // 10 minutes at level 0
  for (int restart = 0; restart < 3; ++restart) {
    clock.clock.AdvanceSeconds(2);
    Start();
    RunSeconds(0.5);
    Quit();
  }
  EXPECT_EQ(shown, std::vector<int>{80});
  EXPECT_EQ(PlayerInfo::Inst().Coin(), before + 80);
}

TEST_F(TimeAway, ARewardNotYetTakenWaitsForTheNextStartAndIsPaidOnce) {
  WatchOfflineWindow(false);  // the game ends with the offline window still open
  SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-600));
  const int64_t before = PlayerInfo::Inst().Coin();
  Start();
  Quit();
  EXPECT_EQ(PlayerInfo::Inst().Coin(), before);
  clock.clock.AdvanceSeconds(120);  // two more minutes away
  WatchOfflineWindow(true);
  Start();
  EXPECT_EQ(shown, (std::vector<int>{80, 96}));
  EXPECT_EQ(PlayerInfo::Inst().Coin(), before + 96);
  EXPECT_EQ(ScriptMain::TakeOfflineAward(2), 0);  // nothing left to double
  EXPECT_EQ(PlayerInfo::Inst().Coin(), before + 96);
}

TEST_F(TimeAway, DoublingPaysTwiceTheWaitingReward) {
  SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-600));
  ScriptMain::Hooks().showOfflineAward = [](int) {};
  const int64_t before = PlayerInfo::Inst().Coin();
  Start();
  EXPECT_EQ(ScriptMain::PendingOfflineAward(), 80);
  EXPECT_EQ(ScriptMain::TakeOfflineAward(2), 160);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), before + 160);
  EXPECT_EQ(ScriptMain::PendingOfflineAward(), 0);
}

TEST_F(TimeAway, ClockSetBackOrAbsurdStampsChangeNothing) {
  struct Case {
    const char* name;
    std::string stamp;  // stored "offlineTime" and "outTime" as tick text
  };
  const eng::DateTime now = eng::DateTime::Now();
  const std::vector<Case> cases = {
      {"an hour in the future", std::to_string(now.AddSeconds(3600).Ticks())},
      {"a day in the future", std::to_string(now.AddSeconds(86400).Ticks())},
      {"the largest date-time", std::to_string(eng::DateTime::MaxValue().Ticks())},
      {"not a number", "tomorrow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ResetGame();
    RemoveOfflineDecorations();
    WatchOfflineWindow(true);
    shown.clear();
    PlayerInfo::Inst().SetGainCoinTime(100);
    PlayerInfo::Inst().SetGainSpeedTime(30);
    PlayerInfo::ResetForTests();
    eng::Prefs::SetString("offlineTime", c.stamp);
    eng::Prefs::SetString("outTime", c.stamp);
    std::vector<double> delays;
    ScriptMain::Hooks().delayOnlineAward = [&](eng::TimeSpan s) { delays.push_back(s.TotalSeconds()); };
    const int64_t before = PlayerInfo::Inst().Coin();
    eng::LogCapture quiet;
    Start();
    EXPECT_EQ(PlayerInfo::Inst().GainCoinTime(), 100);
    EXPECT_EQ(PlayerInfo::Inst().GainSpeedTime(), 30);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(PlayerInfo::Inst().Coin(), before);
    for (double d : delays) EXPECT_GE(d, 0.0);
    // The stamp is now the present, so the next absence is measured from here.
    EXPECT_EQ(SPrefs::GetDateTime("offlineTime", eng::DateTime::MinValue()), eng::DateTime::Now());
    Quit();
  }
}

TEST(WholeMinutes, StaysInRangeForAnySpan) {
  EXPECT_EQ(ScriptMain::WholeMinutes(eng::TimeSpan::FromSeconds(-60)), 0);
  EXPECT_EQ(ScriptMain::WholeMinutes(eng::TimeSpan::FromSeconds(119)), 1);
  EXPECT_EQ(ScriptMain::WholeMinutes(eng::DateTime::MaxValue() - eng::DateTime::MinValue()), INT_MAX);
  EXPECT_EQ(ScriptMain::WholeMinutes(eng::DateTime::MinValue() - eng::DateTime::MaxValue()), 0);
}

TEST_F(ControllerTest, ALoginDayCountsOnlyForADateLaterThanTheLastCounted) {
  Start();
  Quit();
  EXPECT_EQ(eng::Prefs::GetInt("loginTDayime"), 1);
  clock.clock.AdvanceSeconds(-2 * 86400);  // clock set two days back
  Start();
  Quit();
  clock.clock.AdvanceSeconds(2 * 86400);  // and forward to the first day again
  Start();
  Quit();
  EXPECT_EQ(eng::Prefs::GetInt("loginTDayime"), 1);
  clock.clock.AdvanceSeconds(86400);
  Start();
  EXPECT_EQ(eng::Prefs::GetInt("loginTDayime"), 2);
}

TEST_F(ControllerTest, LeavingStampsThePauseSoTheNextStartTakesOnlyTheTimeAwayOffTheBoosts) {
  Start();
  RunSeconds(6.0);
  PlayerInfo::Inst().SetGainCoinTime(300);  // (no boost item here counts it down)
  RunSeconds(100.0);
  main->OnApplicationPause(true);  // the window is closed
  Quit();
  clock.clock.AdvanceSeconds(50);
  Start();
  EXPECT_NEAR(PlayerInfo::Inst().GainCoinTime(), 250, 1);
}

// The shipped scene: rubbish lies about only where the guide step is passed.
class RubbishGuide : public ControllerTest {
 protected:
  void StartScene() {
    engine = std::make_unique<eng::Engine>();
    eng::Template::Instantiate(engine->GetScene(), "GameScene");
    main = ScriptMain::Inst;
    run = std::make_unique<eng::HeadlessRunner>(*engine);
    run->FollowClock(&clock.clock);
    run->RunSeconds(6.0);
  }
};

// Only the guide passes the step: neither a hire nor time online stands in for it.
TEST_F(RubbishGuide, CountsAsPassedOnlyOnceTheGuideStepIsStored) {
  eng::Prefs::SetInt("Staff_Levelfwy_fw1", 0);  // one waiter hired
  StartScene();
  ASSERT_NE(RubbishMgr::Inst, nullptr);
  RunSeconds(6 * 60.0);
  EXPECT_FALSE(RubbishMgr::Inst->isGuidePass);
  Quit();

  test::ResetGame();
  eng::Prefs::SetInt("Guide_PassRubbish", 1);
  StartScene();
  EXPECT_TRUE(RubbishMgr::Inst->isGuidePass);
}

}  // namespace
