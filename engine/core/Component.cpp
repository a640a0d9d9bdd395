/*
 * Connects a component to its scene: enabling, destruction, coroutines and timed calls are passed
 * on through the node. Without a scene, requests for routines and timed calls return an empty
 * handle. Invoke is a repeating call with interval 0, and both kinds run as routines whose handles
 * are kept in invokes_, so they can be cancelled apart from other routines.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace eng {

Component::~Component() = default;

Scene* Component::GetScene() const { return node_ ? node_->GetScene() : nullptr; }

const std::string& Component::Name() const {
  static const std::string none;
  return node_ ? node_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag changes even when the scene is not told, so a component on an inactive node keeps the
  // setting for IsActiveAndEnabled.
  enabled_ = enabled;
  Scene* scene = GetScene();
  if (destroying_ || !scene || !node_->ActiveInHierarchy()) return;
  if (enabled) {
    scene->Enable(this);
  } else {
    scene->Disable(this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroying_ && node_ && node_->ActiveInHierarchy();
}

void Component::Destroy() {
  if (Scene* scene = GetScene()) scene->Destroy(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Scene* scene = GetScene();
  if (!scene || destroying_ || !node_->ActiveInHierarchy()) {
    Log::Warning("Routine not started: \"" + Name() + "\" is inactive or being destroyed");
    return {};
  }
  return scene->Routines().Start(std::move(routine), this, false);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Scene* scene = GetScene()) scene->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  // Repeating calls are not routines to the caller; they stay (CancelInvoke ends them).
  if (Scene* scene = GetScene(); scene && routineCount_ > 0) scene->Routines().StopOwnedBy(this, true);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  Scene* scene = GetScene();
  return scene && scene->Routines().IsRunning(handle);
}

namespace {
// The parameters are taken by value because the coroutine outlives the caller's arguments; its
// frame holds them.
Routine RepeatCalls(std::function<void()> call, double next, double interval, bool realtime) {
  for (;;) {
    co_await WaitUntilTime(next, realtime);
    try {
      call();
    } catch (const std::exception& e) {
      // One failing call does not end the repetition.
      Log::Error(std::string("Repeating call failed: ") + e.what());
    }
    if (interval <= 0.0) co_return;
    // Counts from the planned time, not the actual one, so delays do not add up: from 10 with
    // interval 2 the next targets are 12 and 14.
    next += interval;
  }
}
}  // namespace

RoutineHandle Component::InvokeRepeating(std::function<void()> call, double firstDelay, double interval,
                                         bool realtime) {
  Scene* scene = GetScene();
  if (!scene || destroying_ || !call) return {};
  // Finished handles are dropped here, or those of one-shot calls would pile up in the list.
  std::erase_if(invokes_, [scene](RoutineHandle h) { return !scene->Routines().IsRunning(h); });
  const RoutineClock& clock = scene->Clock();
  double first = (realtime ? clock.realTime : clock.gameTime) + firstDelay;
  RoutineHandle h =
      scene->Routines().Start(RepeatCalls(std::move(call), first, interval, realtime), this, true);
  if (h) invokes_.push_back(h);
  return h;
}

RoutineHandle Component::Invoke(std::function<void()> call, double delay, bool realtime) {
  return InvokeRepeating(std::move(call), delay, 0.0, realtime);
}

void Component::CancelInvoke(RoutineHandle handle) {
  auto it = std::find(invokes_.begin(), invokes_.end(), handle);
  // A handle that did not come from Invoke or InvokeRepeating on this component is ignored.
  if (it == invokes_.end()) return;
  invokes_.erase(it);
  if (Scene* scene = GetScene()) scene->Routines().Stop(handle);
}

void Component::CancelInvoke() {
  std::vector<RoutineHandle> all;
  // Emptied first, so the loop works on its own list whatever stopping a routine does to invokes_.
  all.swap(invokes_);
  if (Scene* scene = GetScene())
    for (RoutineHandle h : all) scene->Routines().Stop(h);
}

bool Component::IsInvoking() const {
  Scene* scene = GetScene();
  if (!scene) return false;
  for (RoutineHandle h : invokes_)
    if (scene->Routines().IsRunning(h)) return true;
  return false;
}

}  // namespace eng
