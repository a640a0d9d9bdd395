#include "sim/controller/ControllerCalls.h"

#include <exception>

#include "data/common/GameEnums.h"
#include "engine/base/Log.h"
#include "framework/app/SceneMgr.h"
#include "framework/panels/PanelLaunch.h"
#include "framework/panels/PanelLoading.h"
#include "framework/pool/ResPath.h"
#include "framework/sound/PlaySound.h"
#include "framework/timer/Timer.h"
#include "framework/tips/Tips.h"
#include "framework/ui/UIManager.h"
#include "sim/rooms/RoomMgr.h"

namespace ControllerCalls {

namespace {
// A window by class name, when the game ships its template; nullptr (logged) otherwise, so
// a headless build without windows still starts.
template <class T>
T* OpenWindow() {
  if (!ResPath::Entries().count(T::ClassName)) return nullptr;
  try {
    return UIManager::OpenUIWindow<T>();
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("cannot open ") + T::ClassName + ": " + e.what());
    return nullptr;
  }
}
}  // namespace

void InitSceneMgr(eng::Node* controllerNode) {
  if (controllerNode) SceneMgr::Init(controllerNode);
}

bool OpenLaunch() { return OpenWindow<PanelLaunch>() != nullptr; }

void StartLaunch(std::function<void()> onDone) {
  PanelLaunch* launch = UIManager::GetUI<PanelLaunch>();
  if (!launch) {
    if (onDone) onDone();
    return;
  }
  PanelLaunch::RealyStartHook() = std::move(onDone);
  launch->StartLaunch();
}

void InitSound(eng::Node* soundRoot, std::function<bool()> muteMusic, std::function<bool()> muteSound) {
  PlaySound::SetMuteHooks(std::move(muteMusic), std::move(muteSound));
  if (soundRoot) PlaySound::Init(soundRoot);
}

void PlayBGM(const std::string& name) { PlaySound::PlayBGM(name); }

void InitRooms() {
  if (RoomMgr::Inst) RoomMgr::Inst->OnInit();
}

void OpenFirstRoom() {
  if (!RoomMgr::Inst) return;
  RoomMgr::Inst->OpenRoom(Room::HouseIn);
  RoomMgr::Inst->AddAllUpgradeEvent();
}

void OpenLoading() { OpenWindow<PanelLoading>(); }

void CloseLoading() {
  if (UIManager::GetUI<PanelLoading>()) UIManager::CloseUIWindow<PanelLoading>(false);
}

void CloseLoadingLater(double realSeconds) {
  Timer::DelayCallBack(realSeconds, true, [] { CloseLoading(); });
}

void ShowTips(const std::string& text) { Tips::ShowTips(text); }

}  // namespace ControllerCalls
