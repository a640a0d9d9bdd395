/*
 * Pins down how the game decides that a new day or week has begun, and what watching an ad,
 * pausing and changing a setting do to the stored state. The date checks run on a bare scene
 * object with a stored last quit and a faked clock, while the midnight, ad and pause tests start
 * the controller through the shared fixture. Hooks stand in for the platform and are set before
 * the event that should reach them, and counters in the test body record what came through.
 * Expected values depend on the fake clock, so each stamp has to be written before the check or
 * start that reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/profile/PlayStats.h"
#include "tests/sim/controller/ControllerFixture.h"

namespace {

using test::ControllerTest;

// The daily reset compares the last quit with now, field by field.
struct DailyCase {
  const char* name;
  eng::DateTime lastQuit;
  eng::DateTime now;
  bool due;
};

class DailyReset : public ::testing::TestWithParam<DailyCase> {
 protected:
  // Clears the store before each case, so a quit time stamped by one case cannot decide the next.
  void SetUp() override { eng::Prefs::ResetForTests(); }
};

// A bare controller object: the checks need no scene.
class BareController : public GameScene {
 public:
  void OnApplicationPause(bool) override {}
};

TEST_P(DailyReset, ComparesTheLastQuitWithToday) {
  const DailyCase& c = GetParam();
  // CheckDailyUpdate takes no arguments, so the case's "now" can reach it only through the clock.
  eng::ScopedFakeClock clock(c.now);
  SPrefs::SetDateTime("LAST_LOGOUT_TIME", c.lastQuit);
  BareController scene;
  eng::LogCapture log;
  EXPECT_EQ(scene.CheckDailyUpdate(), c.due);
  // The log line is checked as well as the result, because the two outcomes write different
  // messages.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, c.due ? "需要更新每日数据" : "不用更新每日数据"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyReset,
    ::testing::Values(
        DailyCase{"SameDay", eng::DateTime(2026, 3, 5, 8, 0, 0), eng::DateTime(2026, 3, 5, 22, 0, 0), false},
        DailyCase{"NextDay", eng::DateTime(2026, 3, 5, 23, 59, 0), eng::DateTime(2026, 3, 6, 0, 1, 0), true},
        // The day of the month alone would say "no reset": the month decides.
        DailyCase{"JanuaryToFebruary", eng::DateTime(2026, 1, 31, 20, 0, 0),
                  eng::DateTime(2026, 2, 1, 9, 0, 0), true},
        DailyCase{"NewYear", eng::DateTime(2025, 12, 31, 23, 0, 0), eng::DateTime(2026, 1, 1, 1, 0, 0),
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyResetWithoutLastQuit, IsDue) {
  eng::Prefs::ResetForTests();
  // No clock is faked here, so with nothing stored both checks have to be due on whatever date the
  // test runs.
  BareController scene;
  EXPECT_TRUE(scene.CheckDailyUpdate());
  EXPECT_TRUE(scene.CheckWeeklyUpdate());
}

TEST(WeeklyCheck, WeeksStartOnMondayFromTheFirstOfJanuary) {
  // 1 January 2026 is a Thursday: week 1 runs to Sunday the 4th, week 2 starts Monday.
  EXPECT_EQ(GameScene::WeekOfYear(eng::DateTime(2026, 1, 1)), 1);
  EXPECT_EQ(GameScene::WeekOfYear(eng::DateTime(2026, 1, 4)), 1);
  EXPECT_EQ(GameScene::WeekOfYear(eng::DateTime(2026, 1, 5)), 2);
  eng::Prefs::ResetForTests();
  eng::ScopedFakeClock clock(eng::DateTime(2026, 1, 5, 9, 0, 0));
  // Only ten hours lie between quit and now, but Sunday the 4th is in week 1 and Monday the 5th in
  // week 2.
  SPrefs::SetDateTime("LAST_LOGOUT_TIME", eng::DateTime(2026, 1, 4, 23, 0, 0));
  BareController scene;
  eng::LogCapture log;
  EXPECT_TRUE(scene.CheckWeeklyUpdate());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "需要更新每周数据"));
}

class Midnight : public ControllerTest {
 protected:
  int daily = 0;
  void SetUp() override {
    // Counts daily resets; SetUp installs it ahead of Start, so a reset during start-up would be
    // counted too.
    ScriptMain::Hooks().onlineAwardReset = [this] { ++daily; };
  }
};

TEST_F(Midnight, SundayNightRunsTheDailyAndTheWeeklyUpdateAfterThirtySeconds) {
  clock.clock.Set(eng::DateTime(2026, 1, 4, 23, 59, 30));  // a Sunday
  // A quit earlier the same day keeps start-up from resetting, so the count is still 0 when the
  // midnight wait begins.
  SPrefs::SetDateTime("LAST_LOGOUT_TIME", eng::DateTime(2026, 1, 4, 12, 0, 0));
  eng::LogCapture log;
  Start();
  EXPECT_EQ(daily, 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "距离零点更新还有0小时0分钟29秒"));
  // 23:59:30 plus 29 s is 23:59:59, still Sunday; the 1.5 s that follow cross midnight into a new
  // week.
  RunSeconds(29.0);
  EXPECT_EQ(daily, 0);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "每日数据零点更新"));
  RunSeconds(1.5);
  EXPECT_EQ(daily, 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "每日数据零点更新"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "周数据零点更新"));
}

TEST_F(Midnight, AWeekdayNightRunsOnlyTheDailyUpdate) {
  // Eleven seconds lead from Wednesday into Thursday, a new day inside the same week.
  clock.clock.Set(eng::DateTime(2026, 1, 7, 23, 59, 50));  // a Wednesday
  SPrefs::SetDateTime("LAST_LOGOUT_TIME", eng::DateTime(2026, 1, 7, 12, 0, 0));
  eng::LogCapture log;
  Start();
  RunSeconds(11.0);
  EXPECT_EQ(daily, 1);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "周数据零点更新"));
}

class Advertisement : public ControllerTest {
 protected:
  // A bridge that answers each request with the next scripted result, as the platform
  // does: the completion, then VideoAdDone with the same result.
  std::vector<bool> answers;
  void SetUp() override {
    ScriptMain::Hooks().showRewardAd = [this](std::function<void(bool)> done) {
      // With no scripted answer left, the request counts as failed. The answer is taken off the
      // list before done runs, so a callback that asked for another ad would get the next one.
      const bool ok = answers.empty() ? false : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      done(ok);
      ScriptMain::Inst->VideoAdDone(ok, true);
    };
  }
};

TEST_F(Advertisement, AFailedAdRunsOnFailOnceAndCountsNoView) {
  Start();
  answers = {false};
  int success = 0, fail = 0;
  main->WatchAd(
      ScriptMain::AdType::lixianshuangbei, [&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(success, 0);
  EXPECT_EQ(fail, 1);
  EXPECT_FALSE(main->isAd);
  EXPECT_EQ(main->GetWatchVideoADCount(), 0);
  EXPECT_EQ(PlayStats::Read().adsWatched, 0);
}

TEST_F(Advertisement, ACurrencyAdReportsTheRewardEventBeforeRunningOnSuccess) {
  Start();
  answers = {true};
  // The reward is measured against this count, so events reported during start-up do not matter.
  const int64_t before = SDK_GA_Manager::Inst().EventsReported();
  // Stays -1 if onSuccess does not run; otherwise it holds the event count at the moment of the
  // reward, which shows the order of the two.
  int64_t reportedWhenRewarded = -1;
  int fail = 0;
  main->WatchAd(
      ScriptMain::AdType::huobibugou, [&] { reportedWhenRewarded = SDK_GA_Manager::Inst().EventsReported(); },
      [&] { ++fail; });
  EXPECT_EQ(reportedWhenRewarded, before + 1);
  EXPECT_EQ(fail, 0);
  EXPECT_FALSE(main->isAd);
  EXPECT_EQ(main->GetWatchVideoADCount(), 1);
  EXPECT_EQ(PlayStats::Read().adsWatched, 1);  // once, though the bridge answers twice over
}

TEST_F(Advertisement, AnUnknownTypeIsLoggedAndRewardsNothing) {
  Start();
  answers = {true};
  int success = 0;
  eng::LogCapture log;
  // The bridge would answer true here, so the missing reward comes from the type and not from a
  // failed ad.
  main->WatchAd(
      static_cast<ScriptMain::AdType>(11), [&] { ++success; }, nullptr);
  EXPECT_EQ(success, 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "未知广告类型：11"));
  EXPECT_EQ(PlayStats::Read().adsWatched, 0);
}

TEST_F(Advertisement, WithoutABridgeTheAdCannotBeShown) {
  // Removes the hook that SetUp installed; the request must then end in onFail and not be left
  // hanging.
  ScriptMain::Hooks().showRewardAd = nullptr;
  Start();
  int success = 0, fail = 0;
  main->WatchAd(
      ScriptMain::AdType::zhaungshi, [&] { ++success; }, [&] { ++fail; });
  EXPECT_EQ(success, 0);
  EXPECT_EQ(fail, 1);
}

TEST_F(ControllerTest, PauseStampsTheTimeAndLaterResumesAskForTheBanner) {
  int banners = 0;
  // Adds 1 for a request to show and 0 for one to hide.
  ScriptMain::Hooks().showBannerAd = [&](bool show) { banners += show; };
  Start();
  clock.clock.AdvanceSeconds(30);
  main->OnApplicationPause(true);
  EXPECT_EQ(SPrefs::GetDateTime("outTime"), eng::DateTime::Now());
  main->OnApplicationPause(false);  // the resume that follows start-up
  EXPECT_EQ(banners, 0);
  main->OnApplicationPause(true);
  main->OnApplicationPause(false);
  EXPECT_EQ(banners, 1);
  // With an ad running, a resume must not ask for the banner, so the count stays at 1.
  main->isAd = true;
  main->OnApplicationPause(false);
  EXPECT_EQ(banners, 1);
}

TEST_F(ControllerTest, PlayerSettingSettersNeedTheRecordAndPersistIt) {
  BareController bare;
  EXPECT_FALSE(bare.SetName("Lan"));
  Start();
  EXPECT_TRUE(main->SetName("Lan"));
  EXPECT_TRUE(main->SetMute(true));
  // Reads the record back from its stored text, so a change kept only in memory would fail.
  const CPlayerSetting stored = CPlayerSetting::FromStoredText(eng::Prefs::GetString("PS"));
  EXPECT_EQ(stored.sName, "Lan");
  EXPECT_TRUE(stored.bMuteMusic);
  EXPECT_EQ(stored.lastLoginTime.Date(), eng::DateTime::Today());
  // Despite its name the setter adds to the score and returns the total: 0 + 5 = 5, then 5 + 7 =
  // 12.
  EXPECT_EQ(main->SetCumulativeScore(5), 5);
  EXPECT_EQ(main->SetCumulativeScore(7), 12);
}

}  // namespace
