/*
 * Runs the game from start-up to the last second before leaving. Start loads the tables, applies
 * daily resets and time away, then hands over to the launch bar, whose end calls RealyStart to
 * begin the simulation or the tour. From then on Update stamps the time, and the next start turns
 * the gap since that stamp into offline coins. Rewarded advertisements pass through WatchAd, which
 * parks the callbacks, and VideoAdDone, which runs them. Layers above are reached through optional
 * hooks, and a failed start stops both updates and pause stamps.
 */
#include "sim/controller/ScriptMain.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "data/models/AdLevelManager.h"
#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayStats.h"
#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "framework/app/ApplicationManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/language/TextSizeManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ControllerCalls.h"
#include "sim/tables/ActorHooks.h"

ScriptMain* ScriptMain::Inst = nullptr;

// Built on first use, so it exists however early a layer fills it in. Hooks may be empty, and
// calling an empty std::function throws, hence the test before each call.
ScriptMainHooks& ScriptMain::Hooks() {
  static ScriptMainHooks hooks;
  return hooks;
}

void ScriptMain::ResetForTests() {
  Inst = nullptr;
  StartFailureText().clear();
  isUpdate = false;
  Hooks() = ScriptMainHooks{};
}

// ---- persisted properties ------------------------------------------------------------

void ScriptMain::SetKillAppTime(eng::DateTime t) {
  killAppTime = t;
  SPrefs::SetDateTime(killTimeIndex, t);
}

void ScriptMain::SetOutAppTime(eng::DateTime t) {
  outAppTime = t;
  SPrefs::SetDateTime(outTimeIndex, t);
}

void ScriptMain::SetOnlineMinuteTime(int minutes) {
  m_OnlineMinuteTime = minutes;
  eng::Prefs::SetInt(onlineMinuteTimeIndex, minutes);
}

void ScriptMain::SetIsGuideComplete(bool complete) {
  isGuideComplete = complete;
  SPrefs::SetBool(guideCompleteKey, complete);
}

// ---- life cycle ----------------------------------------------------------------------

void ScriptMain::Awake() { Inst = this; }

void ScriptMain::Start() {
  // 1–3: analytics; texts, catalogues, framework. Until the tables have loaded nothing is
  // stored: a start that fails on a broken table leaves the save as it was.
  eng::Prefs::HoldWrites(true);
  SDK_GA_Manager::Inst().Init();
  try {
    LanguageManager::SetSceneLanguage(language);
    LanguageManager::Init();
    TextSizeManager::Init();
    AdLevelManager::Init();
    DataManager::Init();
  } catch (const std::exception& e) {
    // Leaves with writes still held, which FailStart needs in order to discard them.
    FailStart(e.what());
    return;
  }
  eng::Prefs::HoldWrites(false);
  // Complete unless the tutorial has its tour ahead of this profile.
  SetIsGuideComplete(!(Hooks().tutorialPending && Hooks().tutorialPending()));
  if (ApplicationManager* app = ApplicationManager::Instance())
    app->AppLaunch();
  else
    eng::Log::Error("ScriptMain: the scene has no ApplicationManager");
  ControllerCalls::InitSceneMgr(GetNode());

  // 4: daily reset.
  if (CheckDailyUpdate()) {
    eng::Log::Info("daily update");
    if (Hooks().onlineAwardReset) Hooks().onlineAwardReset();
    if (Hooks().payAwardDailyReset) Hooks().payAwardDailyReset();
    // CountOfflineAward reads this later and then leaves the timed packs undelayed.
    isDailyReset = true;
  }

  // 5–6: boost timers lose the time since the last pause.
  const bool hasOut = eng::Prefs::HasKey(outTimeIndex);
  if (hasOut) outAppTime = SPrefs::GetDateTime(outTimeIndex, eng::DateTime::Now());
  PlayerInfo& player = PlayerInfo::Inst();
  if (hasOut) {
    // A clock set back (a pause stamped in the future) takes nothing off.
    const double away = std::max(0.0, (eng::DateTime::Now() - outAppTime).TotalSeconds());
    // A boost with 300 seconds left, paused 120 seconds ago, resumes with 180; after 400 seconds
    // it is 0.
    player.SetGainCoinTime(static_cast<int>(std::max(0.0, player.GainCoinTime() - away)));
    player.SetGainSpeedTime(static_cast<int>(std::max(0.0, player.GainSpeedTime() - away)));
  } else {
    // No pause has ever been stamped, so the time away is unknown and the boosts are cleared.
    player.SetGainCoinTime(0);
    player.SetGainSpeedTime(0);
  }

  // 7: online minutes and login days.
  m_OnlineMinuteTime = eng::Prefs::GetInt(onlineMinuteTimeIndex, 0);
  // Only a day after the last counted one counts: a clock flipped back and forth farms nothing.
  const eng::DateTime loginTime = SPrefs::GetDateTime(loginTimeIndex, eng::DateTime::MinValue());
  // The missing key reads as the minimum date, so the first start counts as a login day. This
  // counter is separate from the ones RegGameScene keeps in the setting record.
  if (loginTime.Date() < eng::DateTime::Today()) {
    eng::Prefs::SetInt(loginDayTimeIndex, eng::Prefs::GetInt(loginDayTimeIndex, 0) + 1);
    SPrefs::SetDateTime(loginTimeIndex, eng::DateTime::Now());
  }
  PlayStats::Start();
  UpdateAchievementTime();
  // The repeat first fires after a minute; the direct call above gives the value until then.
  InvokeRepeating([this] { UpdateAchievementTime(); }, 60.0, 60.0);

  // 8–9: register the scene and count the login; the launch window.
  RegGameScene();
  const bool launchWindow = ControllerCalls::OpenLaunch();

  // 10: sound, rooms, the launch bar, the offline reward, staff, the home screen.
  launchWindow_ = launchWindow;
  OnEnterSuccess();

  // 11–12.
  CheckZeroClockSpan();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::SINGIN);
}

void ScriptMain::FailStart(const std::string& why) {
  // Set first, because a non-empty text is what makes Update and OnApplicationPause return early,
  // so neither stamps a time after the failure.
  StartFailureText() = why;
  eng::Log::Error("the game cannot start: " + why);
  eng::Prefs::DiscardPending();  // still held: nothing of this run is stored
  ControllerCalls::ShowStartError(why);
}

std::string& ScriptMain::StartFailureText() {
  static std::string text;
  return text;
}

void ScriptMain::OnEnterSuccess() {
  // The sound service asks the loaded record, not the store, on every play.
  ControllerCalls::InitSound(
      soundRoot, [] { return Inst && Inst->playerSetting && Inst->playerSetting->bMuteMusic; },
      [] { return Inst && Inst->playerSetting && Inst->playerSetting->bMuteSound; });
  ControllerCalls::InitRooms();
  if (launchWindow_)
    ControllerCalls::StartLaunch([] {
      // Looks the controller up when the bar ends instead of capturing it, since it may have been
      // destroyed by then.
      if (Inst) Inst->RealyStart();
    });
  else
    StartRoutine(LaunchBar());
  // Must run before the bar completes: RealyStart overwrites the leave stamp from which the
  // absence is measured here.
  CountOfflineAward();
  ControllerCalls::InitStaff();
  if (Hooks().openHome) Hooks().openHome();
}

eng::Routine ScriptMain::LaunchBar() {
  co_await eng::Wait(kLaunchSeconds);
  RealyStart();
}

void ScriptMain::RealyStart() {
  // A second completion would open the room and bring in guests again.
  if (realyStarted_) return;
  realyStarted_ = true;
  // Both conditions are needed: an unfinished guide with no startGuides hook starts the normal
  // game, as nothing else would set isUpdate.
  const bool tour = !isGuideComplete && Hooks().startGuides;
  ControllerCalls::OpenFirstRoom(!tour);
  if (!tour) {
    ControllerCalls::InitGuests(3);
    isUpdate = true;
  }
  ControllerCalls::SetRubbishGuidePass(ActorHooks::Inst().GuidePassed("Rubbish"));
  ControllerCalls::PlayBGM("bg");
  SetKillAppTime(eng::DateTime::Now());
  // Called with or without a tour; the flag tells the tutorial which it is.
  if (Hooks().startGuides) Hooks().startGuides(tour);
}

void ScriptMain::Update() {
  if (!StartFailure().empty()) return;
  const float dt = static_cast<float>(eng::Time::DeltaTime());
  PlayStats::AddPlayTime(dt);
  timer1 += dt;
  // Online minutes count from the first frame, launch bar and tour included, while the one-second
  // block below waits for isUpdate.
  if (timer1 >= 60.0f) {
    SetOnlineMinuteTime(m_OnlineMinuteTime + 1);
    timer1 = 0.0f;
  }
  if (!isUpdate) return;
  timer += dt;
  if (timer >= 1.0f) {
    if (Hooks().redPointCurrency) Hooks().redPointCurrency();
    // If the app is killed without a pause notice, the next start still measures from at most
    // about a second before.
    SetKillAppTime(eng::DateTime::Now());
    timer = 0.0f;
  }
}

void ScriptMain::OnDestroy() {
  GameScene::OnDestroy();
  // Another controller may have taken Inst in its Awake; that one must stay.
  if (Inst == this) Inst = nullptr;
}

void ScriptMain::UpdateAchievementTime() {
  // Not clamped, so the result is negative once GetAchievementTime exceeds seven days.
  AchTimeSpan = eng::TimeSpan(7, 0, 0, 0) - PlayerInfo::Inst().GetAchievementTime();
}

// ---- offline reward --------------------------------------------------------------------

int ScriptMain::OfflineReward(int levelIndex, int minutes, float bonus) {
  // Level index 0 away for 60 minutes gives 2 × 2 × 2 × 60 = 480 coins, or 720 with a bonus of
  // 0.5. The fraction is dropped at the end.
  const float base = static_cast<float>(levelIndex + 2);
  const float reward = base * base * base * static_cast<float>(minutes) * (1.0f + bonus);
  return static_cast<int>(reward);
}

int ScriptMain::WholeMinutes(eng::TimeSpan span) {
  const double minutes = span.TotalMinutes();
  // Written as a negation so that a NaN also gives 0. The limit on the next line matters because
  // converting a double beyond the int range is undefined.
  if (!(minutes > 0)) return 0;
  return minutes >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(minutes);
}

int ScriptMain::PendingOfflineAward() { return std::max(0, eng::Prefs::GetInt(offlineAwardIndex, 0)); }

int64_t ScriptMain::TakeOfflineAward(int multiplier) {
  // Widened to 64 bits before multiplying, since double a reward near INT_MAX does not fit an int.
  // A multiplier of 0 or less clears the reward without paying.
  const int64_t amount = static_cast<int64_t>(PendingOfflineAward()) * std::max(0, multiplier);
  if (PendingOfflineAward() == 0) return 0;
  eng::Prefs::SetInt(offlineAwardIndex, 0);
  if (amount > 0) PlayerInfo::Inst().CoinDeal(amount, Currency::Coin);
  eng::Prefs::Save();  // the payment and the cleared reward in one commit
  return amount;
}

void ScriptMain::CountOfflineAward() {
  // The time away is turned into coins and the moment stamped in one commit, before
  // anything else can end the run: a start cut short never counts the same absence twice.
  const eng::DateTime now = eng::DateTime::Now();
  // Read before SetKillAppTime below creates the key; afterwards a first start could not be told
  // from a return.
  const bool hasStamp = eng::Prefs::HasKey(killTimeIndex);
  eng::TimeSpan away;
  if (hasStamp) {
    away = now - SPrefs::GetDateTime(killTimeIndex, now);
    if (away < eng::TimeSpan()) away = eng::TimeSpan();  // the clock was set back
  }
  offlineAway_ = away;
  int64_t pending = PendingOfflineAward();
  int minutes = WholeMinutes(away);
  if (minutes >= 1) {
    const Restaurant& restaurant = DataManager::GetModle<Restaurant>();
    // The restaurant level caps the paid time in hours: with offline at 2, an absence of 500
    // minutes pays for 120. The hooks below still receive the uncapped time.
    minutes = std::min(minutes, restaurant.curLevel().offline * 60);
    // Added to what earlier starts left untaken, so ignoring the offline window loses nothing.
    pending += OfflineReward(restaurant.Level(), minutes, ControllerCalls::OfflineEarningBonus());
    eng::Log::Info("offline ---- " + std::to_string(minutes));
  }
  // Summed in 64 bits and capped, because the store keeps an int.
  eng::Prefs::SetInt(offlineAwardIndex, static_cast<int>(std::min<int64_t>(pending, INT_MAX)));
  SetKillAppTime(now);
  eng::Prefs::Save();
  // Shown after the commit, so taking the reward from the window finds the stored amount.
  if (PendingOfflineAward() > 0 && Hooks().showOfflineAward) Hooks().showOfflineAward(PendingOfflineAward());
  if (!hasStamp) return;
  if (Hooks().delayOnlineAward) Hooks().delayOnlineAward(away);
  if (!isDailyReset && Hooks().delayTimedPacks) Hooks().delayTimedPacks(away);
}

// ---- midnight, sign-in -------------------------------------------------------------------

void ScriptMain::UpdateAtZeroClock(eng::DateTime /*next*/) {
  eng::Log::Info("每日数据零点更新");
  // Repeats the resets Start makes for a new day, for a game left running past midnight, and also
  // refreshes the home screen and shop.
  if (Hooks().onlineAwardReset) Hooks().onlineAwardReset();
  if (Hooks().homeUpdateAward) Hooks().homeUpdateAward();
  if (Hooks().payAwardDailyReset) Hooks().payAwardDailyReset();
  if (Hooks().currencyShopShowUpdate) Hooks().currencyShopShowUpdate();
}

std::vector<GameScene::CSignInAward> ScriptMain::CreateAwardsList(int signedDays) {
  std::vector<CSignInAward> list;
  // An empty list makes GetSignIn log an error. Otherwise the number of rows sets the strip's
  // length.
  if (!Hooks().signInRows) return list;
  for (int id : Hooks().signInRows(signedDays)) list.push_back(CSignInAward{id, 1});
  return list;
}

// ---- pause -------------------------------------------------------------------------------

void ScriptMain::OnApplicationPause(bool pause) {
  if (!StartFailure().empty()) return;
  if (pause) {
    // Two stamps with different readers: the out time shortens the boosts at the next start, the
    // kill time measures the offline reward.
    SetOutAppTime(eng::DateTime::Now());
    SetKillAppTime(eng::DateTime::Now());
    eng::Log::Info("pause");
    return;
  }
  if (isFirst) {  // the resume that follows start-up
    isFirst = false;
    return;
  }
  // isAd is true between a watched advertisement and its VideoAdDone, so a resume in that gap
  // brings up no banner.
  if (!isAd && Hooks().showBannerAd) Hooks().showBannerAd(true);
  eng::Log::Info("focus on");
}

// ---- rewarded advertisements ---------------------------------------------------------------

void ScriptMain::WatchAd(AdType type, OnAdComplete success, OnAdComplete fail) {
  ControllerCalls::OpenLoading();
  auto done = [this, type, success = std::move(success), fail = std::move(fail)](bool watched) {
    // A watched result does not pay yet: the callbacks are parked until VideoAdDone. A failure
    // runs its callback at once and parks nothing, so VideoAdDone cannot run it again.
    if (watched) {
      adType = type;
      if (success)
        onSuccess = [prev = std::move(onSuccess), success] {
          if (prev) prev();
          success();
        };
      if (fail)
        onFail = [prev = std::move(onFail), fail] {
          if (prev) prev();
          fail();
        };
      isAd = true;
      if (type == AdType::huobibugou) SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_reward);
      if (type == AdType::huobishangdianhuodelibao)
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_shop);
      return;
    }
    if (fail) fail();
    ControllerCalls::ShowTips(LanguageManager::GetText("gg_sb"));
    ControllerCalls::CloseLoadingLater(2.0);
  };
  if (Hooks().showRewardAd) {
    Hooks().showRewardAd(std::move(done));
    return;
  }
  // No ads bridge: the advertisement cannot be shown, answered as the bridge would.
  done(false);
  VideoAdDone(false, false);
}

void ScriptMain::VideoAdDone(bool isSuccessfulView, bool isCallToActionClicked) {
  GameScene::VideoAdDone(isSuccessfulView, isCallToActionClicked);
  ControllerCalls::CloseLoading();
  // Taken out and cleared before running, so a callback that requests another advertisement can
  // park new ones without their being wiped here.
  OnAdComplete success = std::move(onSuccess);
  OnAdComplete fail = std::move(onFail);
  onSuccess = nullptr;
  onFail = nullptr;
  isAd = false;
  if (isSuccessfulView) {
    // The AdType values run from 0 to 10; anything above is logged and pays nothing.
    if (static_cast<int>(adType) > 10) {
      eng::Log::Error("未知广告类型：" + std::to_string(static_cast<int>(adType)));
    } else {
      // Counted even without a success callback, whereas the achievement progress below needs one.
      PlayStats::AdWatched();
      if (success) {
        success();
        // Every rewarded advertisement that paid out counts for the "watch videos" goals.
        if (ActorHooks::Inst().updateProgress) ActorHooks::Inst().updateProgress(AchievementType::ADsNum);
      }
    }
  } else {
    if (fail) fail();
    ControllerCalls::ShowTips(LanguageManager::GetText("gg_sb"));
  }
}
