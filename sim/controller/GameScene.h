#pragma once
// The game-scene base of the controller: the player-setting record ("PS"), login-day
// counters, the daily reset check and the midnight routine, the sign-in bookkeeping
// ("SI7", "SIS") and the cooldown award ("CDA"). ScriptMain derives from it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/CPlayerSetting.h"
#include "data/records/CSignInInfo.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Component.h"

class GameScene : public eng::Component {
 public:
  using CPlayerSetting = ::CPlayerSetting;
  using CSignInInfo = ::CSignInInfo;
  using CSignInAward = ::CSignInAward;

  // Shown after the version on the launch window.
  static inline const std::string bundleVersionCode = "0";
  static constexpr const char* PLAYER_SETTING_KEY = "PS";
  static constexpr const char* LAST_LOGOUT_TIME_KEY = "LAST_LOGOUT_TIME";
  static constexpr const char* SIGN_IN_KEY = "SI7";
  static constexpr const char* SIGN_IN_DAYS_KEY = "SIS";
  static constexpr const char* AWARD_CD_KEY = "CDA";

  // The record, once loaded (absent until the scene registered itself).
  std::optional<CPlayerSetting> playerSetting;
  CSignInInfo playerSignIn;
  eng::DateTime lastAwardTime;
  eng::TimeSpan AwardCDTime;
  // The coming midnight begins a week.
  bool bUpdateWeekly = false;

  // ---- player setting: setters answer false and change nothing before the record is
  // loaded; else they change the field, save "PS" and answer true.
  bool SetName(const std::string& name);
  bool SetRoleIconIndex(int index);
  bool SetMute(bool mute);  // music
  bool SetMuteSound(bool mute);
  bool SetVibrate(bool on);
  // These load the record from the store first.
  bool GetMute();
  bool GetMuteSound();
  bool GetVibrateState();
  int GetWatchVideoADCount();
  int SetCumulativeScore(int score);
  int SetCumulativePlayCount();
  // Today's date is on or after the day after the last login's date.
  bool IsFirstLoginToday();

  // ---- sign-in bookkeeping
  CSignInInfo& GetSignIn();
  // Takes today's sign-in: the award earned, or nothing.
  std::optional<CSignInAward> SignIn();
  int GetSignInDaysTotal();
  // The sign-in row id the home screen previews: the row the next day's sign-in pays (the
  // one after today's), in whichever week that day falls.
  int GetTomorrowSignInInfo();
  static constexpr int SignInRound = 7;
  virtual std::vector<CSignInAward> CreateAwardsList(int signedDays);

  // ---- cooldown award: claimable once AwardCDTime has passed since the last claim.
  bool ClaimCDTimeAward();
  eng::TimeSpan GetNextAwardCD();
  void SetAwardCDTime(eng::TimeSpan span) { AwardCDTime = span; }

  // ---- daily and weekly checks against the last quit ("LAST_LOGOUT_TIME")
  bool CheckDailyUpdate();
  bool CheckWeeklyUpdate();
  // Schedules the midnight routine once (not again for the next midnight).
  void CheckZeroClockSpan();

  // ---- hooks that do nothing in this game
  virtual void Vibrate(unsigned short /*millisecond*/) {}
  virtual void CancelVibrate() {}
  virtual void SetHeadImgPos() {}
  virtual void OnGameReset() {}
  virtual void InitSDKAfterAgreement() {}
  virtual void LoadSounds() {}
  virtual void InitPlayerSetting(const CPlayerSetting& /*setting*/) {}
  virtual void GetLoginDayData(int /*iContinuousLogin*/, int /*iCumulativeLogin*/) {}
  virtual int GetCutoutHeight() { return 0; }
  virtual int GetVirtualHomeButtonHeight() { return 0; }

  // ---- overridable
  virtual void UpdateAtZeroClock(eng::DateTime /*next*/) {}
  virtual void UpdateWeeklyAtZeroClock();
  // The platform's pause notification: true when the app goes to the background.
  virtual void OnApplicationPause(bool pause) = 0;
  virtual void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked);

  // Loads "PS" into playerSetting (defaults without the key).
  void LoadPlayerSetting();
  void SavePlayerSetting();
  // The week of the year, the first week beginning on 1 January, weeks from Monday.
  static int WeekOfYear(eng::DateTime t);

 protected:
  // Stores the controller as the start scene's game scene, loads "PS", runs the
  // InitPlayerSetting hook and counts the login day.
  void RegGameScene();
  // Stamps "LAST_LOGOUT_TIME" and cancels the controller's repeating calls and routines.
  void OnDestroy() override;

 private:
  eng::Routine ZeroClock(double wait, eng::DateTime next);
  bool IsNewSignInDay() const;
  void SaveSignIn();
  void LoadSignIn();
};
