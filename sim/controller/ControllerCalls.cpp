/*
 * Gives the controller plain functions for starting windows, sound, rooms and messages, so that it
 * needs none of their headers. Most calls do nothing when their target is absent, which lets the
 * start go on without windows, rooms or a sound root. Windows are opened through OpenWindow, which
 * turns a missing template or an exception into nullptr. ShowStartError builds its screen directly
 * from a template and does not go through UIManager.
 */
#include "sim/controller/ControllerCalls.h"

#include <exception>

#include "data/common/GameEnums.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/template/Template.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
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
  // A missing template is an expected case and returns quietly; only a failure while opening is
  // logged as an error.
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
  // With no launch window the callback runs at once, so the steps waiting for the launch still
  // happen.
  if (!launch) {
    if (onDone) onDone();
    return;
  }
  // The hook is filled before the launch starts, so even a launch that ends immediately finds it.
  PanelLaunch::RealyStartHook() = std::move(onDone);
  launch->StartLaunch();
}

void InitSound(eng::Node* soundRoot, std::function<bool()> muteMusic, std::function<bool()> muteSound) {
  // The mute hooks are set before Init, so they are in place for whatever it starts, and they are
  // set even without a sound root.
  PlaySound::SetMuteHooks(std::move(muteMusic), std::move(muteSound));
  if (soundRoot) PlaySound::Init(soundRoot);
}

void PlayBGM(const std::string& name) { PlaySound::PlayBGM(name); }

void InitRooms() {
  if (RoomMgr::Inst) RoomMgr::Inst->OnInit();
}

void OpenFirstRoom(bool upgradeBadges) {
  if (!RoomMgr::Inst) return;
  RoomMgr::Inst->OpenRoom(Room::HouseIn);
  if (upgradeBadges) RoomMgr::Inst->AddAllUpgradeEvent();
}

void OpenLoading() { OpenWindow<PanelLoading>(); }

void CloseLoading() {
  // Checked first, so closing twice, or with no loading window open, does nothing.
  if (UIManager::GetUI<PanelLoading>()) UIManager::CloseUIWindow<PanelLoading>(false);
}

void CloseLoadingLater(double realSeconds) {
  // Whether the window is still open is tested when the timer fires, so an earlier CloseLoading
  // does no harm.
  Timer::DelayCallBack(realSeconds, true, [] { CloseLoading(); });
}

void ShowTips(const std::string& text) { Tips::ShowTips(text); }

}  // namespace ControllerCalls

namespace ControllerCalls {

void ShowStartError(const std::string& why) {
  eng::Engine* engine = eng::Engine::Current();
  // Without an engine there is no scene to put the message in.
  if (!engine) return;
  // The text table may be the broken one: then the message is given in English.
  std::string line = LanguageManager::GetText("start_failed");
  // An empty result or the key itself means that the text was not found.
  if (line.empty() || line == "start_failed") line = "The game cannot start: a table is broken. {0}";
  const auto at = line.find("{0}");
  // Swaps the three characters of "{0}" for the reason: "broken. {0}" with "shop" becomes "broken.
  // shop". A text without the marker is shown unchanged.
  if (at != std::string::npos) line.replace(at, 3, why);
  try {
    eng::Node* screen = eng::Template::Instantiate(engine->GetScene(), "StartError");
    eng::Node* message = screen->Find("Card/Message");
    if (auto* text = message ? message->GetComponent<eng::Text>() : nullptr) text->SetText(line);
  } catch (const std::exception& e) {
    // The error screen can fail as well; the exception stops here and is only logged.
    eng::Log::Error(std::string("cannot show the start error: ") + e.what());
  }
}

}  // namespace ControllerCalls
