#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Engines alive, in construction order; the last one is current.
std::vector<Engine*>& Engines() {
  static std::vector<Engine*> engines;
  return engines;
}
// A frame never runs more fixed steps than this; the rest of the backlog is dropped, so a
// slow frame cannot snowball into slower ones.
constexpr int kMaxFixedStepsPerFrame = 50;
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>(this)) { Engines().push_back(this); }

Engine::~Engine() {
  scene_.reset();  // its OnDestroy callbacks may still read time and services
  services_.clear();
  auto& all = Engines();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Engine* Engine::Current() {
  auto& all = Engines();
  return all.empty() ? nullptr : all.back();
}

void Engine::SetFixedDeltaTime(double seconds) {
  if (seconds > 0) fixedDeltaTime_ = seconds;
}

void Engine::SetTimeScale(double scale) { timeScale_ = scale > 0 ? scale : 0.0; }

void Engine::Tick(double realDelta) {
  if (ticking_) {
    Log::Error("Engine::Tick called from inside a frame; ignored");
    return;
  }
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{ticking_};
  ticking_ = true;
  if (!(realDelta > 0)) realDelta = 0;  // also NaN
  ++frame_;
  realtime_ += realDelta;
  unscaledDeltaTime_ = std::min(realDelta, maxDeltaTime_);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  Scene& scene = *scene_;
  scene.Clock() = {time_, unscaledTime_, frame_};

  inputHooks_.Dispatch();
  scene.RunStarts();
  frameHooks_.Dispatch();
  scene.RunUpdates();

  fixedAccumulator_ += deltaTime_;
  int steps = 0;
  while (fixedAccumulator_ + kTimeEpsilon >= fixedDeltaTime_) {
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - fixedDeltaTime_);
    inFixedStep_ = true;
    fixedHooks_.Dispatch();
    scene.RunFixedUpdates();
    inFixedStep_ = false;
    if (++steps >= kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0.0;
      break;
    }
  }

  scene.RunLateUpdates();
  afterFrameHooks_.Dispatch();
  scene.RunRoutines();
  animationHooks_.Dispatch();
  scene.FlushDestroyed();
  renderHooks_.Dispatch();
}

}  // namespace eng
