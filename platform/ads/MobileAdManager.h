#pragma once
// The one component that talks to the Android side about advertisements. It asks for a
// rewarded video, waits for the answer, and turns the answer (or its absence after 5 s)
// into one completion call, followed by the controller's VideoAdDone with the same result.
// Game code never calls it for rewards: it goes through ScriptMain::WatchAd, which this
// component serves through the controller's ads hook while it is the Instance.
//
//   auto* ads = node->AddComponent<MobileAdManager>();
//   ads->SetBridge(std::make_unique<DesktopRewardAd>(DesktopAdMode::Card));
//   ScriptMain::Inst->WatchAd(type, onSuccess, onFail);   // -> ShowRewardAd
//
// Messages from the Android side are posted (PostMessage) and delivered on the next frame,
// as the platform delivers them; tests may also call ShowRewardSuccess / ShowRewardHandle.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/ads/AndroidAdBridge.h"

class GameScene;

class MobileAdManager : public eng::Component {
 public:
  using RewardHandle = std::function<void(bool watched)>;
  using InterstitialHandle = std::function<void()>;

  static constexpr double kRewardTimeout = 5.0;  // seconds for the video to start

  static MobileAdManager* Instance;
  static void ResetForTests();

  // The Android side; owned. Without one a request is left unanswered (the timeout ends it).
  void SetBridge(std::unique_ptr<AndroidAdBridge> bridge) { bridge_ = std::move(bridge); }
  AndroidAdBridge* Bridge() const { return bridge_.get(); }

  // ---- towards the game ----
  // Stores the completion, asks the Android side for a video and starts the timeout.
  void ShowRewardAd(RewardHandle showRewardHandle);
  // Banners and interstitials have no effect here: accepted and ignored (the
  // interstitial's completion is never called).
  void ShowBannerAd(bool /*isBottom*/) {}
  void HideBannerAd(bool /*isBottom*/) {}
  void ShowInterstitialAd(InterstitialHandle /*showInterstitialHandle*/) {}
  bool IsInterstitialAdAvailable() const { return false; }
  // A request is waiting for its answer.
  bool HasPending() const { return static_cast<bool>(m_ShowRewardHandle); }

  // ---- messages from the Android side ----
  // The video has started: the timeout no longer applies.
  void ShowRewardSuccess(const std::string& arg);
  // The video has ended: "true" means watched to the end, any other text means not.
  void ShowRewardHandle(const std::string& arg);
  // Queues a message addressed by method name; delivered in this component's next update.
  // Unknown method names are logged and dropped.
  void PostMessage(std::string method, std::string arg);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnTimeout();
  void Finish(bool ok);
  void Deliver(const std::string& method, const std::string& arg);
  // The game controller: the GameScene component of the scene object "GameScene".
  GameScene* Controller() const;

  RewardHandle m_ShowRewardHandle;
  std::unique_ptr<AndroidAdBridge> bridge_;
  eng::RoutineHandle timeout_{};
  std::deque<std::pair<std::string, std::string>> inbox_;
};
