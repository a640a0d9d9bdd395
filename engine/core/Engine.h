#pragma once
// The main loop: owns the scene, the frame time and the hook lists through which the
// window, input and drawing plug in. It knows nothing of SDL; a runner drives it
// (RealtimeRunner with a window, HeadlessRunner with virtual time).
//
// One frame (Tick), always in this order:
//   1. time: frame delta (clamped), scaled by the time scale
//   2. input hooks            (the platform pumps its events)
//   3. start pass             (Start of components enabled since the last frame)
//   4. frame hooks, then Update of every component
//   5. fixed steps: 0.02 s of game time each, as many as have accumulated (bounded):
//      fixed hooks, then FixedUpdate of every component
//   6. LateUpdate of every component, then after-frame hooks
//   7. routines, then animation hooks (tweens)
//   8. deferred destruction
//   9. render hooks
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/HookList.h"
#include "engine/core/Scene.h"

namespace eng {

// Something the engine owns on behalf of a module above it (the Service Locator pattern):
// created on first use through Engine::Service<T>(), destroyed after the scene.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine constructed last and still alive (game code reads time through it).
  static Engine* Current();

  Scene& GetScene() { return *scene_; }

  // Runs one frame of `realDelta` seconds of real time. A call from inside a frame is
  // refused (logged).
  void Tick(double realDelta);

  // ---- time ----
  double DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  double FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(double seconds);
  double GameTime() const { return time_; }  // scaled seconds since start
  double UnscaledTime() const { return unscaledTime_; }
  double RealtimeSinceStartup() const { return realtime_; }
  int64_t FrameCount() const { return frame_; }
  double TimeScale() const { return timeScale_; }
  void SetTimeScale(double scale);  // negative values become 0
  // Longest frame delta the game sees, so a stall does not jump the simulation.
  double MaxDeltaTime() const { return maxDeltaTime_; }
  void SetMaxDeltaTime(double seconds) { maxDeltaTime_ = seconds > 0 ? seconds : maxDeltaTime_; }
  // Frames per second the real-time runner aims at; 0 or less: as fast as possible.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool InFixedStep() const { return inFixedStep_; }

  // ---- hooks, in frame order ----
  HookList& InputHooks() { return inputHooks_; }
  HookList& FrameHooks() { return frameHooks_; }
  HookList& FixedHooks() { return fixedHooks_; }
  HookList& AfterFrameHooks() { return afterFrameHooks_; }
  HookList& AnimationHooks() { return animationHooks_; }
  HookList& RenderHooks() { return renderHooks_; }

  // False while frames go nowhere (the screen's null display): components whose work only
  // changes pixels skip it. True until a screen says otherwise, as without one.
  bool FramesDrawn() const { return framesDrawn_; }
  void SetFramesDrawn(bool drawn) { framesDrawn_ = drawn; }

  // Asks the runner to stop after the current frame.
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  template <class T>
  T& Service();

 private:
  template <class T>
  static inline const char serviceKey_ = 0;

  HookList inputHooks_{"input"};
  HookList frameHooks_{"frame"};
  HookList fixedHooks_{"fixed"};
  HookList afterFrameHooks_{"after-frame"};
  HookList animationHooks_{"animation"};
  HookList renderHooks_{"render"};
  std::vector<std::pair<const void*, std::unique_ptr<EngineService>>> services_;
  std::unique_ptr<Scene> scene_;  // declared last: freed first, while services still live

  double deltaTime_ = 0.0;
  double unscaledDeltaTime_ = 0.0;
  double fixedDeltaTime_ = 0.02;
  double fixedAccumulator_ = 0.0;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  double realtime_ = 0.0;
  double timeScale_ = 1.0;
  double maxDeltaTime_ = 1.0 / 3.0;
  int64_t frame_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
  bool ticking_ = false;
  bool quit_ = false;
  bool framesDrawn_ = true;
  Engine* previous_ = nullptr;
};

template <class T>
T& Engine::Service() {
  static_assert(std::is_base_of_v<EngineService, T>, "services derive from eng::EngineService");
  const void* key = &serviceKey_<T>;
  for (auto& [k, s] : services_)
    if (k == key) return static_cast<T&>(*s);
  auto owned = std::make_unique<T>(*this);
  T& ref = *owned;
  services_.emplace_back(key, std::move(owned));
  return ref;
}

}  // namespace eng
