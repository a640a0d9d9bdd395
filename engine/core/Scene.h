#pragma once
// The tree root: owns the root nodes, runs the component passes of the frame, frees
// destroyed objects at a safe point (end of frame), and owns the routines.
//
// Walks over the tree or the component lists run on snapshots or index ranges fixed at
// their start: nodes and components created during a walk join the lists, and are
// visited from the next pass on. Destruction during a walk is always queued, and nothing
// is freed until FlushDestroyed(), which the loop calls after the routine phase.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace eng {

class Engine;

class Scene {
 public:
  explicit Scene(Engine* engine = nullptr);
  // Frees every node at once (OnDisable and OnDestroy run).
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine* GetEngine() const { return engine_; }
  // The loaded scene's name (what a scene manager reports as current).
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // A new root node (or a child of `parent`), active, last among its siblings.
  Node* CreateNode(std::string name, Node* parent = nullptr);
  size_t RootCount() const { return roots_.size(); }
  Node* Root(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
  Node* FindRoot(std::string_view name) const;
  // Path from the roots: "Root/A/B"; nullptr when any step is missing.
  Node* Find(std::string_view path) const;
  // First component of the type in the scene, depth first over the roots.
  template <class T>
  T* FindComponent(bool includeInactive = false) const;
  // Node by instance id among the live nodes (linear; for tools and tests).
  Node* FindByInstanceID(InstanceId id) const;

  // Deferred: marks now, frees in FlushDestroyed().
  void Destroy(Node* node);
  void Destroy(Component* component);
  // After `delaySeconds` of game time (0 or less: this frame).
  void Destroy(Node* node, double delaySeconds);
  // Destroys every root tree not marked to survive a scene load (freed at the end of the
  // frame), then takes the new name.
  void UnloadScene(std::string newName);

  // ---- frame passes, called by the loop in this order ----
  void RunStarts();
  void RunUpdates();
  void RunFixedUpdates();
  void RunLateUpdates();
  void RunRoutines() { routines_.Step(); }
  // Frees what was destroyed: OnDisable, OnDestroy, then the memory. Repeats while the
  // callbacks destroy more (bounded).
  void FlushDestroyed();

  RoutineClock& Clock() { return clock_; }
  const RoutineClock& Clock() const { return clock_; }
  RoutineRunner& Routines() { return routines_; }
  // Components currently updating (started, enabled, active).
  size_t UpdatingCount() const;
  // Of those, the ones walked by the Update, FixedUpdate and LateUpdate passes: only those
  // whose hook of that kind does something.
  size_t UpdateWalkCount() const { return ListedCount(Component::kUpdate); }
  size_t FixedWalkCount() const { return ListedCount(Component::kFixed); }
  size_t LateWalkCount() const { return ListedCount(Component::kLate); }
  size_t PendingDestroyCount() const {
    return pendingNodes_.size() + pendingComponents_.size() + timedDestroys_.size();
  }

 private:
  friend class Node;
  friend class Component;

  // Component life-cycle plumbing used by Node and Component.
  void Awaken(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void AddToLists(Component* c);
  void RemoveFromLists(Component* c);
  void LeaveList(Component* c, int list);
  size_t ListedCount(int list) const;
  void QueueStart(Component* c);
  void RunList(int list);
  void Compact(int list);
  void FreeNode(Node* node);
  void DestroyTreeNow(std::unique_ptr<Node> node);
  void CallSafely(Component* c, void (Component::*fn)(), const char* what);
  std::unique_ptr<Node> Detach(Node* node);
  void AttachAt(std::unique_ptr<Node> node, Node* parent);
  std::vector<std::unique_ptr<Node>>& SiblingsOf(Node* node);

  Engine* engine_;
  std::string name_;
  RoutineClock clock_;
  RoutineRunner routines_;  // declared before the nodes: outlives them
  std::vector<std::unique_ptr<Node>> roots_;

  std::vector<Component*> lists_[3];
  int listHoles_[3] = {0, 0, 0};
  size_t updating_ = 0;
  int walking_ = 0;
  std::vector<Weak<Component>> startQueue_;
  std::vector<Weak<Node>> pendingNodes_;
  std::vector<Weak<Component>> pendingComponents_;
  struct Timed {
    Weak<Node> node;
    double at;
  };
  std::vector<Timed> timedDestroys_;
  bool tearingDown_ = false;
};

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
  for (const auto& r : roots_)
    if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace eng
