#include "platform/ads/MobileAdManager.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "sim/controller/GameScene.h"
#include "sim/controller/ScriptMain.h"

MobileAdManager* MobileAdManager::Instance = nullptr;

void MobileAdManager::ResetForTests() {
  Instance = nullptr;
  ScriptMain::Hooks().showRewardAd = nullptr;
  ScriptMain::Hooks().showBannerAd = nullptr;
}

void MobileAdManager::Awake() {
  GetNode()->MarkSurvivesSceneLoad();
  if (Instance && Instance != this) {
    GetNode()->Destroy();
    return;
  }
  Instance = this;
  // The controller's single entry for advertisements reaches the bridge through its hooks.
  ScriptMain::Hooks().showRewardAd = [](std::function<void(bool)> done) {
    if (Instance) Instance->ShowRewardAd(std::move(done));
  };
  ScriptMain::Hooks().showBannerAd = [](bool isBottom) {
    if (Instance) Instance->ShowBannerAd(isBottom);
  };
}

void MobileAdManager::OnDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  ScriptMain::Hooks().showRewardAd = nullptr;
  ScriptMain::Hooks().showBannerAd = nullptr;
}

void MobileAdManager::ShowRewardAd(RewardHandle showRewardHandle) {
  // A request made while another waits replaces it; the one replaced still gets its single
  // answer, so whoever waits on it is not left hanging.
  if (RewardHandle previous = std::exchange(m_ShowRewardHandle, nullptr)) previous(false);
  if (timeout_) CancelInvoke(std::exchange(timeout_, {}));
  m_ShowRewardHandle = std::move(showRewardHandle);
  if (bridge_) bridge_->ShowRewardAd();
  // Real time: the answer is about the phone, not about the game's clock.
  timeout_ = Invoke([this] { OnTimeout(); }, kRewardTimeout, true);
}

void MobileAdManager::ShowRewardSuccess(const std::string& /*arg*/) {
  eng::Log::Info("安卓端提示展示广告成功了！");
  if (timeout_) CancelInvoke(std::exchange(timeout_, {}));
}

void MobileAdManager::ShowRewardHandle(const std::string& arg) {
  // An end without a start (no video could be loaded) also ends the wait: the timeout must
  // not answer the same request a second time.
  if (timeout_) CancelInvoke(std::exchange(timeout_, {}));
  Finish(arg == "true");
}

void MobileAdManager::OnTimeout() {
  timeout_ = {};
  eng::Log::Info("安卓端在5S内没成功显示广告，所以关闭Loading，继续运行游戏！");
  Finish(false);
}

void MobileAdManager::Finish(bool ok) {
  // Taken out before the call, so a completion that asks for the next video keeps it.
  if (RewardHandle handle = std::exchange(m_ShowRewardHandle, nullptr)) handle(ok);
  if (GameScene* controller = Controller()) controller->VideoAdDone(ok, true);
}

void MobileAdManager::PostMessage(std::string method, std::string arg) {
  inbox_.emplace_back(std::move(method), std::move(arg));
}

void MobileAdManager::Update() {
  // Only what was posted before this frame; a message posted while handling waits a frame.
  size_t count = inbox_.size();
  while (count-- > 0 && !inbox_.empty()) {
    auto [method, arg] = std::move(inbox_.front());
    inbox_.pop_front();
    Deliver(method, arg);
  }
}

void MobileAdManager::Deliver(const std::string& method, const std::string& arg) {
  if (method == "ShowRewardSuccess")
    ShowRewardSuccess(arg);
  else if (method == "ShowRewardHandle")
    ShowRewardHandle(arg);
  else
    eng::Log::Warning("MobileAdManager has no message " + method);
}

GameScene* MobileAdManager::Controller() const {
  eng::Scene* scene = GetScene();
  if (!scene) return nullptr;
  if (eng::Node* root = scene->FindRoot("GameScene"))
    if (auto* c = root->GetComponent<GameScene>()) return c;
  return scene->FindComponent<GameScene>(true);
}
