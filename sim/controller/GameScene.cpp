/*
 * Keeps the player's settings, login streak, sign-in strip and cooldown in the preference store
 * and decides when a new day or week has begun. Records are held in memory and written back whole:
 * the plain setters change the loaded record, while getters and counters reload it first, so an
 * unsaved change is lost at the next read. Day rules compare calendar dates, not elapsed hours.
 * RegGameScene loads the setting record and counts the login; GetSignIn prepares the strip that
 * SignIn then takes from. The logout time stamped in OnDestroy feeds the daily and weekly checks.
 */
#include "sim/controller/GameScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/store/SPrefs.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"
#include "framework/app/StartScene.h"

namespace {
const eng::TimeSpan kOneDay(1, 0, 0, 0);
}

// ---- player setting ------------------------------------------------------------------

void GameScene::LoadPlayerSetting() {
  if (eng::Prefs::HasKey(PLAYER_SETTING_KEY))
    playerSetting = CPlayerSetting::FromStoredText(eng::Prefs::GetString(PLAYER_SETTING_KEY));
  else
    playerSetting = CPlayerSetting{};
}

void GameScene::SavePlayerSetting() {
  if (playerSetting) eng::Prefs::SetString(PLAYER_SETTING_KEY, playerSetting->ToStoredText());
}

// Does not load the record itself, so a call before LoadPlayerSetting would have nothing to change
// and answers false. The other plain setters follow the same pattern.
bool GameScene::SetName(const std::string& name) {
  if (!playerSetting) return false;
  playerSetting->sName = name;
  SavePlayerSetting();
  return true;
}

bool GameScene::SetRoleIconIndex(int index) {
  if (!playerSetting) return false;
  playerSetting->iRoleIconIndex = index;
  SavePlayerSetting();
  return true;
}

bool GameScene::SetMute(bool mute) {
  if (!playerSetting) return false;
  playerSetting->bMuteMusic = mute;
  SavePlayerSetting();
  return true;
}

bool GameScene::SetMuteSound(bool mute) {
  if (!playerSetting) return false;
  playerSetting->bMuteSound = mute;
  SavePlayerSetting();
  return true;
}

bool GameScene::SetVibrate(bool on) {
  if (!playerSetting) return false;
  playerSetting->bVibrate = on;
  SavePlayerSetting();
  return true;
}

// LoadPlayerSetting fills the optional whether or not the key exists, so the dereference needs no
// test here or in the getters and counters below.
bool GameScene::GetMute() {
  LoadPlayerSetting();
  return playerSetting->bMuteMusic;
}

bool GameScene::GetMuteSound() {
  LoadPlayerSetting();
  return playerSetting->bMuteSound;
}

bool GameScene::GetVibrateState() {
  LoadPlayerSetting();
  return playerSetting->bVibrate;
}

int GameScene::GetWatchVideoADCount() {
  LoadPlayerSetting();
  return playerSetting->iWatchVideoADCount;
}

// Adds to the stored total rather than replacing it: 50 on a total of 200 stores and returns 250.
int GameScene::SetCumulativeScore(int score) {
  LoadPlayerSetting();
  playerSetting->iCumScore += score;
  SavePlayerSetting();
  return playerSetting->iCumScore;
}

int GameScene::SetCumulativePlayCount() {
  LoadPlayerSetting();
  playerSetting->iCumPlayCount += 1;
  SavePlayerSetting();
  return playerSetting->iCumPlayCount;
}

// A last login on Monday at 23:50 makes this true from Tuesday 00:00. RegGameScene stamps the
// current time, so ask before it runs.
bool GameScene::IsFirstLoginToday() {
  LoadPlayerSetting();
  return eng::DateTime::Today() >= playerSetting->lastLoginTime.Date() + kOneDay;
}

void GameScene::RegGameScene() {
  StartScene::Inst().SetGameScene(this);
  LoadPlayerSetting();
  InitPlayerSetting(*playerSetting);
  CPlayerSetting& ps = *playerSetting;
  const eng::DateTime today = eng::DateTime::Today();
  const eng::DateTime nextDay = ps.lastLoginTime.Date() + kOneDay;
  // With a last login on 3 May, a start on 4 May extends the streak, and one on 6 May restarts it
  // at 1. The cumulative count goes up in both cases.
  if (today == nextDay)
    ps.iContinuousLogin += 1;
  else if (today > nextDay || ps.iContinuousLogin < 1)
    ps.iContinuousLogin = 1;
  // A second start on the same day keeps the streak: it is neither broken nor extended.
  if (today >= nextDay) ps.iCumulativeLogin += 1;
  GetLoginDayData(ps.iContinuousLogin, ps.iCumulativeLogin);
  // Stamped after the comparisons above; stamped earlier, nextDay would be tomorrow and no login
  // day would count.
  ps.lastLoginTime = eng::DateTime::Now();
  SavePlayerSetting();
}

// ---- sign-in -----------------------------------------------------------------------------

void GameScene::LoadSignIn() {
  playerSignIn = eng::Prefs::HasKey(SIGN_IN_KEY) ? CSignInInfo::FromJson(eng::Prefs::GetString(SIGN_IN_KEY))
                                                 : CSignInInfo{};
}

void GameScene::SaveSignIn() { eng::Prefs::SetString(SIGN_IN_KEY, playerSignIn.ToJson()); }

// A stamp in the future, left by a clock set back, also gives false until the day after that
// stamp.
bool GameScene::IsNewSignInDay() const {
  return eng::DateTime::Today() >= playerSignIn.LastSignInTime().Date() + kOneDay;
}

int GameScene::GetSignInDaysTotal() {
  if (!eng::Prefs::HasKey(SIGN_IN_DAYS_KEY)) eng::Prefs::SetInt(SIGN_IN_DAYS_KEY, 0);
  return eng::Prefs::GetInt(SIGN_IN_DAYS_KEY, 0);
}

// The base has no rows. Without an override GetSignIn logs an error and SignIn gives nothing.
std::vector<GameScene::CSignInAward> GameScene::CreateAwardsList(int /*signedDays*/) { return {}; }

// Call this before SignIn: it sets bSignToday and the award list that SignIn relies on. The
// reference is to the member, so later loads change what the caller sees.
GameScene::CSignInInfo& GameScene::GetSignIn() {
  LoadSignIn();
  const bool newDay = IsNewSignInDay();
  playerSignIn.bSignToday = !newDay;
  // Today is counted although not yet signed: 9 signed days on a new day ask for the strip that
  // holds day 10.
  const int signedDays = GetSignInDaysTotal() + (newDay ? 1 : 0);
  playerSignIn.awardList = CreateAwardsList(signedDays);
  if (playerSignIn.awardList.empty())
    eng::Log::Error("创建签到数据时异常 " + std::to_string(signedDays) + " " +
                    std::to_string(playerSignIn.iSignedDays));
  // A full strip restarts only on a new day: with 7 rows, 7 signed days become 0 the next day but
  // stay 7 for the rest of the day the last cell was taken.
  if (newDay && playerSignIn.iSignedDays >= static_cast<int>(playerSignIn.awardList.size()))
    playerSignIn.iSignedDays = 0;
  SaveSignIn();
  return playerSignIn;
}

std::optional<GameScene::CSignInAward> GameScene::SignIn() {
  if (playerSignIn.bSignToday) return std::nullopt;
  if (playerSignIn.iSignedDays < 0 ||
      playerSignIn.iSignedDays >= static_cast<int>(playerSignIn.awardList.size()))
    return std::nullopt;
  // The clock went back since the strip was opened: today is not a new day after all.
  // Nothing is taken and nothing is stamped, so no reward is paid twice and no day is lost.
  if (!IsNewSignInDay()) return std::nullopt;
  playerSignIn.iSignedDays += 1;
  eng::Prefs::SetInt(SIGN_IN_DAYS_KEY, GetSignInDaysTotal() + 1);
  playerSignIn.bSignToday = true;
  playerSignIn.SetLastSignInTime(eng::DateTime::Now());
  SaveSignIn();
  // iSignedDays has already gone up, so the first sign-in (0 to 1) pays row 0.
  return playerSignIn.awardList[static_cast<size_t>(playerSignIn.iSignedDays - 1)];
}

int GameScene::GetTomorrowSignInInfo() {
  LoadSignIn();
  const bool newDay = IsNewSignInDay();
  // Days signed once today's cell is taken, and the cell tomorrow takes in its strip.
  const int signedDays = GetSignInDaysTotal() + (newDay ? 1 : 0);
  int cell = playerSignIn.iSignedDays;
  // Steps past today's cell when it is still untaken. On a new day, 6 signed gives 7, which wraps
  // to 0, the start of the next strip; 7 signed restarts at 0 and gives 1. If today is already
  // signed, 3 stays 3.
  if (newDay) cell = (cell >= SignInRound || cell < 0 ? 0 : cell) + 1;
  if (cell >= SignInRound || cell < 0) cell = 0;
  const std::vector<CSignInAward> tomorrow = CreateAwardsList(signedDays + 1);
  if (cell < static_cast<int>(tomorrow.size())) return tomorrow[static_cast<size_t>(cell)].type;
  return cell;  // no rows known: the first week's ids 0..6
}

// ---- cooldown award ----------------------------------------------------------------------

eng::TimeSpan GameScene::GetNextAwardCD() {
  // The first query starts the cooldown, so a positive AwardCDTime must pass in full before the
  // first claim.
  if (!eng::Prefs::HasKey(AWARD_CD_KEY)) SPrefs::SetDateTime(AWARD_CD_KEY, eng::DateTime::Now());
  lastAwardTime = SPrefs::GetDateTime(AWARD_CD_KEY, eng::DateTime::Now());
  const eng::TimeSpan left = (lastAwardTime + AwardCDTime) - eng::DateTime::Now();
  return left.Ticks() > 0 ? left : eng::TimeSpan();
}

bool GameScene::ClaimCDTimeAward() {
  if (GetNextAwardCD().Ticks() > 0) return false;
  // The next wait runs from the moment of claiming, so a late claim does not shorten it.
  lastAwardTime = eng::DateTime::Now();
  SPrefs::SetDateTime(AWARD_CD_KEY, lastAwardTime);
  return true;
}

// ---- daily / weekly ------------------------------------------------------------------------

bool GameScene::CheckDailyUpdate() {
  if (!eng::Prefs::HasKey(LAST_LOGOUT_TIME_KEY)) return true;
  const eng::DateTime last = SPrefs::GetDateTime(LAST_LOGOUT_TIME_KEY, eng::DateTime::MinValue());
  const eng::DateTime now = eng::DateTime::Now();
  // For any later date at least one field has grown: from 31 December to 1 January it is the year,
  // although day and month are smaller.
  const bool due = !(last.Day() >= now.Day() && last.Month() >= now.Month() && last.Year() >= now.Year());
  eng::Log::Info(due ? "需要更新每日数据" : "不用更新每日数据");
  return due;
}

// With 1 January on a Wednesday the offset is 2: Sunday the 5th gives (4 + 2) / 7 + 1 = 1 and
// Monday the 6th gives (5 + 2) / 7 + 1 = 2.
int GameScene::WeekOfYear(eng::DateTime t) {
  const eng::DateTime jan1(t.Year(), 1, 1);
  const int offset = (static_cast<int>(jan1.DayOfWeek()) + 6) % 7;  // days since Monday
  return (t.DayOfYear() - 1 + offset) / 7 + 1;
}

bool GameScene::CheckWeeklyUpdate() {
  if (!eng::Prefs::HasKey(LAST_LOGOUT_TIME_KEY)) return true;
  const eng::DateTime last = SPrefs::GetDateTime(LAST_LOGOUT_TIME_KEY, eng::DateTime::MinValue());
  const bool due = WeekOfYear(eng::DateTime::Now()) != WeekOfYear(last);
  eng::Log::Info(due ? "需要更新每周数据" : "不用更新每周数据");
  return due;
}

void GameScene::CheckZeroClockSpan() {
  const eng::DateTime now = eng::DateTime::Now();
  const eng::DateTime next = now.Date() + kOneDay;
  // At 22:30:15 this is 1 hour, 29 minutes and 45 seconds, 5385 seconds in total.
  const eng::TimeSpan wait = next - now;
  char total[32];
  std::snprintf(total, sizeof total, "%.10g", wait.TotalSeconds());
  eng::Log::Info("距离零点更新还有" + std::to_string(wait.Hours()) + "小时" + std::to_string(wait.Minutes()) +
                 "分钟" + std::to_string(wait.Seconds()) + "秒，共计" + total + "秒");
  if (wait.Ticks() <= 0) return;
  // Must be set before the routine starts; ZeroClock reads it after the wait to decide whether the
  // weekly update follows the daily one.
  if (next.DayOfWeek() == eng::DayOfWeek::Monday) bUpdateWeekly = true;
  StartRoutine(ZeroClock(wait.TotalSeconds(), next));
}

eng::Routine GameScene::ZeroClock(double wait, eng::DateTime next) {
  co_await eng::Wait(wait);
  UpdateAtZeroClock(next);
  if (bUpdateWeekly) UpdateWeeklyAtZeroClock();
}

void GameScene::UpdateWeeklyAtZeroClock() { eng::Log::Info("周数据零点更新"); }

// Only a view reported as successful raises the count.
void GameScene::VideoAdDone(bool isSuccessfulView, bool /*isCallToActionClicked*/) {
  if (!isSuccessfulView) return;
  LoadPlayerSetting();
  playerSetting->iWatchVideoADCount += 1;
  SavePlayerSetting();
}

// A subclass that overrides this must call it, or the next start compares against an older logout
// time.
void GameScene::OnDestroy() {
  const eng::DateTime now = eng::DateTime::Now();
  SPrefs::SetDateTime(LAST_LOGOUT_TIME_KEY, now);
  eng::Log::Info("程序退出时间：" + std::to_string(now.Ticks()));
  CancelInvoke();
  StopAllRoutines();
}
