/*
 * Passes the engine's update, fixed-update and late-update calls on to three static hooks, so code
 * that is no component can run with the frame. The registered manager is held by a weak reference,
 * filled by Awake, by SetInstance or by a search of the scene. The hooks belong to the process and
 * not to the manager, so handlers stay added after it is destroyed.
 */
#include "framework/app/ApplicationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "framework/pool/ResPath.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"

namespace {
eng::Weak<ApplicationManager>& InstanceRef() {
  static eng::Weak<ApplicationManager> instance;
  return instance;
}
}  // namespace

ApplicationManager* ApplicationManager::Instance() {
  if (ApplicationManager* m = InstanceRef().Get()) return m;
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) return nullptr;
  ApplicationManager* found = engine->GetScene().FindComponent<ApplicationManager>(true);
  // The result is kept to spare the next search; when nothing was found null is stored, and the
  // next call searches again.
  InstanceRef() = found;
  return found;
}

void ApplicationManager::SetInstance(ApplicationManager* manager) { InstanceRef() = manager; }

ApplicationCallBack& ApplicationManager::s_Update() {
  static ApplicationCallBack hook("s_Update");
  return hook;
}
ApplicationCallBack& ApplicationManager::s_FixedUpdate() {
  static ApplicationCallBack hook("s_FixedUpdate");
  return hook;
}
ApplicationCallBack& ApplicationManager::s_LateUpdate() {
  static ApplicationCallBack hook("s_LateUpdate");
  return hook;
}

void ApplicationManager::ResetForTests() {
  InstanceRef() = nullptr;
  s_Update().Clear();
  s_FixedUpdate().Clear();
  s_LateUpdate().Clear();
}

void ApplicationManager::AppLaunch() {
  GetNode()->MarkSurvivesSceneLoad();
  // The desktop build keeps the screen awake and runs in the background by itself: SDL turns
  // the screen saver off while a window is open and a window never gets suspended.
  if (eng::Engine* engine = eng::Engine::Current()) engine->SetTargetFrameRate(60);
  ResPath::Init();
  Timer::Init();
  UIManager::Init();
}

void ApplicationManager::Awake() {
  // The first manager to wake keeps the place; a second one does not replace it while it lives.
  if (!InstanceRef()) InstanceRef() = this;
}

void ApplicationManager::Update() {
  if (!s_Update().Empty()) s_Update().Dispatch();
}
void ApplicationManager::FixedUpdate() {
  if (!s_FixedUpdate().Empty()) s_FixedUpdate().Dispatch();
}
void ApplicationManager::LateUpdate() {
  if (!s_LateUpdate().Empty()) s_LateUpdate().Dispatch();
}

void ApplicationManager::OnDestroy() {
  // Only the registered manager clears the reference, so destroying a duplicate leaves the real
  // one in place.
  if (InstanceRef().Get() == this) InstanceRef() = nullptr;
}
