/*
 * Follows a start of the game from the stored stamps to the running simulation: daily reset,
 * offline reward, boost timers, login counts, launch bar and the stamp left on quitting. Tests
 * write stamps and hooks first and then call Start, since start-up itself reads the store and
 * calls the hooks. The fake clock then moves either while the game runs or between Quit and the
 * next Start, which makes up the time away. The last test builds the shipped scene instead and
 * checks that the hall opens with guests in it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/template/Template.h"
#include "engine/widgets/CanvasGroup.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/BaseRoom.h"
#include "tests/sim/controller/ControllerFixture.h"

namespace {

using test::ControllerTest;

// The store holds no earlier visit, so the day counts as new, while there is no absence to pay
// for.
TEST_F(ControllerTest, FirstStartResetsTheDayAndGivesNoOfflineReward) {
  int resets = 0, offlineWindows = 0;
  ScriptMain::Hooks().onlineAwardReset = [&] { ++resets; };
  ScriptMain::Hooks().showOfflineAward = [&](int) { ++offlineWindows; };
  eng::LogCapture log;
  Start();
  EXPECT_TRUE(main->isDailyReset);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "daily update"));
  EXPECT_EQ(offlineWindows, 0);
  EXPECT_EQ(PlayerInfo::Inst().GainCoinTime(), 0);
  EXPECT_EQ(PlayerInfo::Inst().GainSpeedTime(), 0);
  EXPECT_EQ(eng::Prefs::GetInt("loginTDayime"), 1);
  ASSERT_TRUE(main->playerSetting);
  EXPECT_EQ(main->playerSetting->iContinuousLogin, 1);
  EXPECT_EQ(main->playerSetting->iCumulativeLogin, 1);
  EXPECT_TRUE(main->IsGuideComplete());
  EXPECT_TRUE(SPrefs::GetBool("GuideIsComplte"));
  EXPECT_EQ(StartScene::Inst().GameScene(), main);
  // Start-up is complete at this point, yet the simulation waits for the launch bar.
  EXPECT_FALSE(ScriptMain::isUpdate);
}

TEST_F(ControllerTest, TheSimulationStartsWhenTheLaunchBarEnds) {
  Start();
  // Together with the next 0.2 s this brackets the end of the bar: still closed at 5.7 s, running
  // by 5.9 s.
  RunSeconds(5.7);
  EXPECT_FALSE(ScriptMain::isUpdate);
  RunSeconds(0.2);
  EXPECT_TRUE(ScriptMain::isUpdate);
  EXPECT_TRUE(main->HasRealyStarted());
  // From now on the moment of leaving is stamped every second.
  const eng::DateTime first = SPrefs::GetDateTime("offlineTime");
  RunSeconds(3.0);
  const eng::DateTime later = SPrefs::GetDateTime("offlineTime");
  // Stamps come a second apart, so three seconds of running may show as little as two between the
  // stamps read.
  EXPECT_GE((later - first).TotalSeconds(), 2.0);
  EXPECT_LE((eng::DateTime::Now() - later).TotalSeconds(), 1.01);
}

TEST_F(ControllerTest, OnlineMinutesCountFromStartUpOn) {
  // The count goes on from the stored 41. It stands after 59 s and reaches 42 by 60.5 s, in memory
  // and in the store.
  eng::Prefs::SetInt("onlineMinuteTimeIndex", 41);
  Start();
  RunSeconds(59.0);
  EXPECT_EQ(main->OnlineMinuteTime(), 41);
  RunSeconds(1.5);
  EXPECT_EQ(main->OnlineMinuteTime(), 42);
  EXPECT_EQ(eng::Prefs::GetInt("onlineMinuteTimeIndex"), 42);
}

// The offline reward by time away and level: (level + 2)³ per minute, at most the level's
// offline hours.
struct OfflineCase {
  const char* name;
  double secondsAway;
  int level;
  std::optional<int> reward;  // none: no offline window
  int minutes;
};

// ControllerTest is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OfflineReward : public ControllerTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineReward, FollowsTheTimeAwayAndTheLevel) {
  const OfflineCase& c = GetParam();
  // Decorations can add to the reward, so they are removed to leave the plain formula.
  RemoveOfflineDecorations();
  eng::Prefs::SetInt("Restaurant", c.level);
  // A negative time away puts the stamp in the future, which is how the set-back clock is made.
  SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-c.secondsAway));
  std::vector<int> shown;
  ScriptMain::Hooks().showOfflineAward = [&](int reward) { shown.push_back(reward); };
  eng::LogCapture log;
  Start();
  // Without a reward neither the window nor the log line may appear, so 59 s away leaves no trace
  // of an offline payment.
  if (!c.reward) {
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "offline ---- "));
    return;
  }
  // Stops the test here if the window did not open exactly once, as the next line reads the first
  // entry.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], *c.reward);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "offline ---- " + std::to_string(c.minutes)));
}

// Level 0 earns 2³ = 8 a minute and level 1 earns 3³ = 27, so ten minutes give 80 and 270. Nine
// hours are 540 minutes but pay for 480, giving 3840.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineReward,
                         ::testing::Values(OfflineCase{"Away59Seconds", 59, 0, std::nullopt, 0},
                                           OfflineCase{"TenMinutesLevel0", 600, 0, 80, 10},
                                           OfflineCase{"TenMinutesLevel1", 600, 1, 270, 10},
                                           // The first level earns for 8 hours at most.
                                           OfflineCase{"FiveHoursInFull", 5 * 3600, 0, 8 * 300, 300},
                                           OfflineCase{"NineHoursCapped", 9 * 3600, 0, 8 * 480, 480},
                                           OfflineCase{"ClockSetBack", -3600, 0, std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OfflineRewardFormula, UsesSinglePrecisionAndTruncates) {
  // The last argument is a bonus share added to 1: 8 × 10 × (1 + 0) = 80.
  EXPECT_EQ(ScriptMain::OfflineReward(0, 10, 0.0f), 80);
  EXPECT_EQ(ScriptMain::OfflineReward(3, 7, 0.25f), 1093);  // 125 × 7 × 1.25 = 1093.75
}

TEST_F(ControllerTest, OfflineCountdownsStandStillWhileClosed) {
  // The two stamps differ by ten seconds on purpose: the 90 s expected below show that the delay
  // is measured from this one and not from the last logout.
  SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-90));
  SPrefs::SetDateTime("LAST_LOGOUT_TIME", eng::DateTime::Now().AddSeconds(-80));  // same day: no reset
  std::vector<double> online, packs;
  ScriptMain::Hooks().delayOnlineAward = [&](eng::TimeSpan s) { online.push_back(s.TotalSeconds()); };
  ScriptMain::Hooks().delayTimedPacks = [&](eng::TimeSpan s) { packs.push_back(s.TotalSeconds()); };
  Start();
  ASSERT_EQ(online.size(), 1u);
  EXPECT_NEAR(online[0], 90.0, 0.05);
  ASSERT_EQ(packs.size(), 1u);
  EXPECT_NEAR(packs[0], 90.0, 0.05);
}

TEST_F(ControllerTest, BoostTimersLoseTheTimeSinceThePause) {
  PlayerInfo::Inst().SetGainCoinTime(100);
  PlayerInfo::Inst().SetGainSpeedTime(30);
  // Drops the player object after the timers are set, so start-up has to find the 100 and 30 in
  // the store.
  PlayerInfo::ResetForTests();
  SPrefs::SetDateTime("outTime", eng::DateTime::Now().AddSeconds(-40.5));
  Start();
  EXPECT_EQ(PlayerInfo::Inst().GainCoinTime(), 59);  // 100 − 40.5, truncated
  // 30 − 40.5 would be negative; the timer stops at 0.
  EXPECT_EQ(PlayerInfo::Inst().GainSpeedTime(), 0);
}

TEST_F(ControllerTest, LoginDaysCountOncePerDayAndTheStreakGrowsDayByDay) {
  Start();
  Quit();
  clock.clock.AdvanceSeconds(3600);  // the same day
  Start();
  EXPECT_EQ(eng::Prefs::GetInt("loginTDayime"), 1);
  EXPECT_EQ(main->playerSetting->iContinuousLogin, 1);
  EXPECT_EQ(main->playerSetting->iCumulativeLogin, 1);
  Quit();
  clock.clock.AdvanceSeconds(24 * 3600);  // the next day
  Start();
  EXPECT_EQ(eng::Prefs::GetInt("loginTDayime"), 2);
  EXPECT_EQ(main->playerSetting->iContinuousLogin, 2);
  EXPECT_EQ(main->playerSetting->iCumulativeLogin, 2);
  Quit();
  clock.clock.AdvanceSeconds(2 * 3600);  // again that day: the streak stands
  Start();
  EXPECT_EQ(main->playerSetting->iContinuousLogin, 2);
  EXPECT_EQ(main->playerSetting->iCumulativeLogin, 2);
  Quit();
  clock.clock.AdvanceSeconds(3 * 24 * 3600);  // a gap breaks it
  Start();
  EXPECT_EQ(main->playerSetting->iContinuousLogin, 1);
  // The gap sends the streak back to 1, while the total of login days still grows by one.
  EXPECT_EQ(main->playerSetting->iCumulativeLogin, 3);
  EXPECT_EQ(eng::Prefs::GetInt("loginTDayime"), 3);
}

TEST_F(ControllerTest, QuittingStampsTheLastLogoutAsTicks) {
  Start();
  RunSeconds(1);
  // Exact ticks can be compared because the time comes from the fake clock, read just before
  // quitting.
  const eng::DateTime at = eng::DateTime::Now();
  eng::LogCapture log;
  Quit();
  EXPECT_EQ(eng::Prefs::GetString("LAST_LOGOUT_TIME"), std::to_string(at.Ticks()));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "程序退出时间：" + std::to_string(at.Ticks())));
}

}  // namespace

namespace {

using test::ControllerTest;

// The shipped game scene: the launch bar ends, the hall opens and the first three groups
// walk in from the street.
TEST_F(ControllerTest, TheGameSceneOpensTheHallWithTheFirstGuests) {
  // Builds the engine, scene and runner by hand in place of Start. The scene must be instantiated
  // before ScriptMain::Inst is read.
  engine = std::make_unique<eng::Engine>();
  eng::Template::Instantiate(engine->GetScene(), "GameScene");
  main = ScriptMain::Inst;
  ASSERT_NE(main, nullptr);
  run = std::make_unique<eng::HeadlessRunner>(*engine);
  run->FollowClock(&clock.clock);
  // Five seconds are still inside the launch bar, so no room is open; the sixth takes the run past
  // its end.
  run->RunSeconds(5.0);
  EXPECT_FALSE(ScriptMain::isUpdate);
  ASSERT_NE(RoomMgr::Inst, nullptr);
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::None);
  run->RunSeconds(1.0);
  EXPECT_TRUE(ScriptMain::isUpdate);
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::HouseIn);
  ASSERT_NE(OrderMgr::Inst, nullptr);
  EXPECT_EQ(OrderMgr::Inst->curGuest.size(), 3u);
  // Gives the hall one more second to reach full opacity.
  run->RunSeconds(1.0);
  EXPECT_FLOAT_EQ(RoomMgr::Inst->CurRoom()->canvasGroup->Alpha(), 1.0f);
}

}  // namespace
