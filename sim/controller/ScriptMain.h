#pragma once
// The game controller: the one object of the game scene that runs the start-up order,
// starts the simulation when the launch bar has finished, counts minutes online, stamps
// the moment of leaving every second, turns the time away into the offline reward and
// the boost catch-up, and is the single entry for rewarded advertisements.
//
// Template component "ScriptMain": { "language": "English" | "Vietnamese",
//   "soundRoot": "<path of the node under which sound sources live>" }.
#include <functional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "framework/language/Language.h"
#include "sim/controller/GameScene.h"
#include "sim/controller/ScriptMainHooks.h"

class ScriptMain : public GameScene {
 public:
  using OnAdComplete = std::function<void()>;

  // The reason passed with every advertisement request.
  enum class AdType {
    zaixianshuangbei = 0,
    lixianshuangbei = 1,
    shangdianshuaxin = 2,
    zhaungshi = 3,
    huobibugou = 4,
    jiesuoyuangong = 5,
    huobishangdianhuodelibao = 6,
    goumaifeibiao = 7,
    tishengyidang = 8,
    goumailibao = 9,
    caishen = 10,
  };

  static constexpr const char* killTimeIndex = "offlineTime";
  static constexpr const char* outTimeIndex = "outTime";
  static constexpr const char* onlineMinuteTimeIndex = "onlineMinuteTimeIndex";
  static constexpr const char* loginTimeIndex = "loginTime";
  static constexpr const char* loginDayTimeIndex = "loginTDayime";
  static constexpr const char* guideCompleteKey = "GuideIsComplte";
  // Offline coins counted at a start and not yet taken (int, 0 when none).
  static constexpr const char* offlineAwardIndex = "offlineAward";
  // The launch bar's length when no launch window runs it (headless without windows).
  static constexpr double kLaunchSeconds = 5.81;

  static ScriptMain* Inst;
  // The simulation runs (set by RealyStart, or by the tutorial for a brand-new profile;
  // never cleared).
  static inline bool isUpdate = false;
  // Calls into the layers above; see ScriptMainHooks.h.
  static ScriptMainHooks& Hooks();
  // Clears Inst, isUpdate, the start failure and the hooks (tests).
  static void ResetForTests();
  // Why the start failed (a broken table: its file and row), empty when it did not. After
  // a failed start the game shows an error screen and stores nothing.
  static const std::string& StartFailure() { return StartFailureText(); }

  // Scene values.
  eng::Node* soundRoot = nullptr;
  Language language = Language::English;

  OnAdComplete onSuccess;
  OnAdComplete onFail;
  AdType adType = AdType::zaixianshuangbei;
  bool isDailyReset = false;
  bool isAd = false;
  eng::TimeSpan AchTimeSpan;
  float timer = 0.0f;
  float timer1 = 0.0f;
  bool isFirst = true;

  eng::DateTime KillAppTime() const { return killAppTime; }
  void SetKillAppTime(eng::DateTime t);
  eng::DateTime OutAppTime() const { return outAppTime; }
  void SetOutAppTime(eng::DateTime t);
  int OnlineMinuteTime() const { return m_OnlineMinuteTime; }
  void SetOnlineMinuteTime(int minutes);
  bool IsGuideComplete() const { return isGuideComplete; }
  void SetIsGuideComplete(bool complete);

  // Shows a rewarded advertisement: `onSuccess` runs once if it was watched to the end,
  // `onFail` (may be empty) if not.
  void WatchAd(AdType type, OnAdComplete success, OnAdComplete fail);
  // The ads bridge's answer when an advertisement ended or could not be shown.
  void VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) override;
  // Starts the simulation; once, when the launch bar completes. A brand-new profile's tour
  // starts instead: the tutorial brings in the first guest and starts the simulation itself.
  void RealyStart();
  bool HasRealyStarted() const { return realyStarted_; }
  void OnEnter(bool /*isTip*/) { OnEnterSuccess(); }
  void OnApplicationPause(bool pause) override;

  void UpdateAtZeroClock(eng::DateTime next) override;
  std::vector<CSignInAward> CreateAwardsList(int signedDays) override;

  // The offline reward of `minutes` away (before the cap) at a level index, with the
  // offline-earning effect: (level + 2)³ × minutes × (1 + bonus), single precision.
  static int OfflineReward(int levelIndex, int minutes, float bonus);
  // The offline coins waiting to be taken (what the offline window shows).
  static int PendingOfflineAward();
  // Pays the waiting offline coins `multiplier` times (1: "Get", 2: a watched "Double")
  // and clears them, in one store transaction: a reward is paid once however the game
  // ends. Gives the coins paid (0 when nothing was waiting).
  static int64_t TakeOfflineAward(int multiplier);
  // The time away measured at this start (zero on a first start or a clock set back); the
  // offline window shows it.
  eng::TimeSpan OfflineAway() const { return offlineAway_; }
  // Whole minutes in `span`, 0 for a negative span (a clock set back), at most INT32_MAX.
  static int WholeMinutes(eng::TimeSpan span);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnEnterSuccess();
  void FailStart(const std::string& why);
  static std::string& StartFailureText();
  void CountOfflineAward();
  void UpdateAchievementTime();
  void CloseLoading();
  eng::Routine LaunchBar();

  eng::DateTime killAppTime;
  eng::TimeSpan offlineAway_;
  eng::DateTime outAppTime;
  int m_OnlineMinuteTime = 0;
  bool isGuideComplete = false;
  bool realyStarted_ = false;
  bool launchWindow_ = false;  // the launch window runs the bar (else the controller waits itself)
};
