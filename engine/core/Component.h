#pragma once
// Behaviour attached to a Node (the Component pattern). Override the life-cycle hooks:
//
//   Awake      once, when the node is first active in the hierarchy (at AddComponent if it is)
//   OnEnable   each time the component becomes enabled while its node is active
//   Start      once, before its first Update (in the start pass of the next frame)
//   Update     every frame; FixedUpdate every fixed step (0.02 s of game time);
//   LateUpdate every frame after all updates and fixed steps
//   OnDisable  when disabled, when its node leaves the active hierarchy, before OnDestroy
//   OnDestroy  once, when it is freed (end of the frame it was destroyed in)
//
// Destroy() is deferred to the end of the frame; from that call on the component gets no
// more updates and its routines and repeating calls are ended.
//
// A component walks only the update passes whose hook it overrides: the first call of one of
// the empty Update, FixedUpdate or LateUpdate below takes it out of that pass for good, so a
// scene of hundreds of images walks only the few that move. The three are private so an
// override cannot call them (an override chains to its own base class, never to these).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace eng {

class Node;
class Scene;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  // The node this component sits on; set before Awake and valid until it is freed.
  Node* GetNode() const { return node_; }
  Scene* GetScene() const;
  const std::string& Name() const;  // the node's name

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, node active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroying() const { return destroying_; }
  // Deferred to the end of the frame.
  void Destroy();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T, class... Args>
  T* AddComponent(Args&&... args);

  // Routines: started at once up to their first wait (see Routine.h). Starting on a
  // node that is not active in the hierarchy logs a warning and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Repeating calls: first after `firstDelay`, then every `interval` seconds (game time
  // unless `realtime`), on a fixed schedule. They keep running while the node is
  // inactive and end with the component or by CancelInvoke. interval <= 0 calls once.
  RoutineHandle InvokeRepeating(std::function<void()> call, double firstDelay, double interval,
                                bool realtime = false);
  RoutineHandle Invoke(std::function<void()> call, double delay, bool realtime = false);
  void CancelInvoke(RoutineHandle handle);
  void CancelInvoke();  // every repeating call of this component
  bool IsInvoking() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scene;
  friend class RoutineRunner;

  enum List { kUpdate = 0, kFixed = 1, kLate = 2, kListCount = 3 };

  virtual void Update() { lacks_ |= 1u << kUpdate; }
  virtual void FixedUpdate() { lacks_ |= 1u << kFixed; }
  virtual void LateUpdate() { lacks_ |= 1u << kLate; }

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroying_ = false;
  bool inLists_ = false;
  uint8_t lacks_ = 0;  // bit per pass: its hook is the empty one above
  int32_t listIndex_[kListCount] = {-1, -1, -1};
  int32_t routineCount_ = 0;  // routines and invokes started by this component, still live
  std::vector<RoutineHandle> invokes_;
};

}  // namespace eng

#include "engine/core/Node.h"  // the template bodies above need the full Node
