/*
 * Takes components from creation to release and runs their per-frame hooks. Enable queues a
 * component for its first Start, RunStarts then puts it into the update lists, and RunList walks
 * one of those lists per pass. Destroy only marks, unlists and queues; FlushDestroyed later runs
 * OnDisable and OnDestroy and frees the memory, so a callback can destroy its own component or
 * node. The lists hold raw pointers and must lose a component before it is freed, while the queues
 * hold weak references and tolerate targets that are already gone.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
// Bounds the flush when OnDestroy callbacks keep destroying further objects; what is left stays
// queued for the next call.
constexpr int kMaxFlushRounds = 16;

void LogFailure(const Component* c, const char* what, const char* error) {
  Log::Error(std::string("Exception in ") + what + " of \"" + c->Name() + "\": " + error);
}
}  // namespace

Scene::Scene(Engine* engine) : engine_(engine), routines_(&clock_) {}

Scene::~Scene() {
  // Set before anything is destroyed, so that roots created by callbacks from here on are born as
  // destroying.
  tearingDown_ = true;
  for (size_t i = 0; i < roots_.size(); ++i) Destroy(roots_[i].get());
  FlushDestroyed();
  roots_.clear();  // anything the callbacks made while we were tearing down
}

Node* Scene::CreateNode(std::string name, Node* parent) {
  if (parent) return parent->CreateChild(std::move(name));
  std::unique_ptr<Node> node(new Node(this, std::move(name)));
  Node* raw = node.get();
  // Destroy ignores such a node, so it never enters the pending queue; the final roots_.clear()
  // frees it.
  if (tearingDown_) raw->destroying_ = true;
  roots_.push_back(std::move(node));
  return raw;
}

Node* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : roots_)
    if (r->Name() == name) return r.get();
  return nullptr;
}

Node* Scene::Find(std::string_view path) const {
  // "Canvas/Bar" gives slash = 6: the root is "Canvas" and "Bar" is left for Node::Find. Without a
  // slash the whole path is the root's name.
  size_t slash = path.find('/');
  Node* root = FindRoot(path.substr(0, slash));
  if (!root || path.empty() || slash == std::string_view::npos) return path.empty() ? nullptr : root;
  return root->Find(path.substr(slash + 1));
}

namespace {
Node* FindById(Node* n, InstanceId id) {
  if (n->GetInstanceID() == id) return n;
  for (size_t i = 0; i < n->ChildCount(); ++i)
    if (Node* f = FindById(n->Child(i), id)) return f;
  return nullptr;
}
}  // namespace

Node* Scene::FindByInstanceID(InstanceId id) const {
  for (const auto& r : roots_)
    if (Node* f = FindById(r.get(), id)) return f;
  return nullptr;
}

// ---- tree plumbing -------------------------------------------------------------------

std::vector<std::unique_ptr<Node>>& Scene::SiblingsOf(Node* node) {
  return node->parent_ ? node->parent_->children_ : roots_;
}

// The node must be in its sibling list. That list is chosen through parent_, so parent_ is cleared
// only after the erase.
std::unique_ptr<Node> Scene::Detach(Node* node) {
  auto& siblings = SiblingsOf(node);
  auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& p) { return p.get() == node; });
  std::unique_ptr<Node> owned = std::move(*it);
  siblings.erase(it);
  node->parent_ = nullptr;
  return owned;
}

// Only links the node as the last sibling; active flags and the cached world transform are left
// untouched.
void Scene::AttachAt(std::unique_ptr<Node> node, Node* parent) {
  node->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(node));
}

// ---- life cycle ----------------------------------------------------------------------

void Scene::CallSafely(Component* c, void (Component::*fn)(), const char* what) {
  try {
    (c->*fn)();
  } catch (const std::exception& e) {
    LogFailure(c, what, e.what());
  }
}

void Scene::Awaken(Component* c) {
  if (c->awoken_) return;
  // Set before the call, so Awake runs once even if it re-enters here or throws.
  c->awoken_ = true;
  CallSafely(c, &Component::Awake, "Awake");
}

void Scene::Enable(Component* c) {
  if (c->enabledCalled_ || c->destroying_) return;
  c->enabledCalled_ = true;
  CallSafely(c, &Component::OnEnable, "OnEnable");
  // The callback may have changed the state, so it is checked again before the component is queued
  // or listed.
  if (!c->enabledCalled_ || c->destroying_) return;  // OnEnable disabled or destroyed it
  if (c->started_) {
    AddToLists(c);
  } else {
    QueueStart(c);
  }
}

void Scene::Disable(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  // Unlisted before the callback, and leaving a hole keeps a running walk valid.
  RemoveFromLists(c);
  CallSafely(c, &Component::OnDisable, "OnDisable");
}

void Scene::QueueStart(Component* c) {
  // Disabling and enabling again before Start has run must not add a second entry.
  if (c->startQueued_) return;
  c->startQueued_ = true;
  startQueue_.emplace_back(c);
}

void Scene::AddToLists(Component* c) {
  if (c->inLists_) return;
  for (int l = 0; l < Component::kListCount; ++l) {
    // A set bit l marks a hook known to be empty: with lacks_ = 2 the component skips list 1 and
    // joins the others.
    if (c->lacks_ & (1u << l)) continue;
    c->listIndex_[l] = static_cast<int32_t>(lists_[l].size());
    lists_[l].push_back(c);
  }
  c->inLists_ = true;
  ++updating_;
}

void Scene::RemoveFromLists(Component* c) {
  if (!c->inLists_) return;
  // A hole, not an erase: the lists may be walked right now.
  for (int l = 0; l < Component::kListCount; ++l) LeaveList(c, l);
  c->inLists_ = false;
  --updating_;
}

void Scene::LeaveList(Component* c, int l) {
  const int32_t at = c->listIndex_[l];
  if (at < 0) return;
  lists_[l][static_cast<size_t>(at)] = nullptr;
  c->listIndex_[l] = -1;
  ++listHoles_[l];
}

// Closes the holes in order and renumbers: [A, null, B] becomes [A, B] with B's index going from 2
// to 1. Must not run during a walk, which relies on fixed positions.
void Scene::Compact(int l) {
  auto& list = lists_[l];
  size_t w = 0;
  for (size_t r = 0; r < list.size(); ++r) {
    if (Component* c = list[r]) {
      c->listIndex_[l] = static_cast<int32_t>(w);
      list[w++] = c;
    }
  }
  list.resize(w);
  listHoles_[l] = 0;
}

void Scene::RunStarts() {
  // Components enabled by a Start join this same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i].Get();
    if (!c) continue;
    // Cleared before the checks, so a component disabled before its Start can be queued again by
    // the next Enable.
    c->startQueued_ = false;
    if (c->started_ || c->destroying_ || !c->enabledCalled_) continue;
    // Set before the call: a Start that throws is not repeated, and the component still joins the
    // lists.
    c->started_ = true;
    CallSafely(c, &Component::Start, "Start");
    if (c->enabledCalled_ && !c->destroying_) AddToLists(c);
  }
  startQueue_.clear();
}

void Scene::RunList(int l) {
  ++walking_;
  auto& list = lists_[l];
  const size_t n = list.size();  // those added during the walk wait for the next one
  for (size_t i = 0; i < n; ++i) {
    // Read afresh at each step, since an earlier hook in this walk may have turned the entry into
    // a hole.
    Component* c = list[i];
    if (!c) continue;
    try {
      switch (l) {
        case Component::kUpdate:
          c->Update();
          break;
        case Component::kFixed:
          c->FixedUpdate();
          break;
        default:
          c->LateUpdate();
          break;
      }
      // The empty hook ran: this component has nothing to do in this pass, now or later.
      if (c->lacks_ & (1u << l)) LeaveList(c, l);
    } catch (const std::exception& e) {
      LogFailure(c,
                 l == Component::kUpdate  ? "Update"
                 : l == Component::kFixed ? "FixedUpdate"
                                          : "LateUpdate",
                 e.what());
    }
  }
  --walking_;
  // A nested walk leaves compaction to the outermost one, whose index would otherwise point at the
  // wrong entry.
  if (walking_ > 0) return;
  // Every list, not just this one: the fixed list is not walked while the time scale is 0.
  for (int k = 0; k < Component::kListCount; ++k) {
    const size_t holes = static_cast<size_t>(listHoles_[k]);
    // Compacts at a quarter holes or at 256: of 100 entries, 24 holes stay (96 < 100) and 25 are
    // closed.
    if (holes > 0 && (holes * 4 >= lists_[k].size() || holes >= 256)) Compact(k);
  }
}

void Scene::RunUpdates() { RunList(Component::kUpdate); }
void Scene::RunFixedUpdates() { RunList(Component::kFixed); }
void Scene::RunLateUpdates() { RunList(Component::kLate); }

// Counts each listed component once, however many lists it is in; ListedCount counts the entries
// of one list.
size_t Scene::UpdatingCount() const { return updating_; }

size_t Scene::ListedCount(int list) const {
  return lists_[list].size() - static_cast<size_t>(listHoles_[list]);
}

// ---- destruction ---------------------------------------------------------------------

void Scene::Destroy(Component* c) {
  if (!c || c->destroying_) return;
  // Set first, so code run by stopping the routines cannot queue the component twice.
  c->destroying_ = true;
  RemoveFromLists(c);
  c->invokes_.clear();
  if (c->routineCount_ > 0) routines_.StopOwnedBy(c, false);
  pendingComponents_.emplace_back(c);
}

void Scene::Destroy(Node* node) {
  if (!node || node->destroying_) return;
  // Pre-order over a snapshot: stopping a routine may run code that changes the tree.
  std::vector<Weak<Node>> stack{Weak<Node>(node)};
  while (!stack.empty()) {
    Node* n = stack.back().Get();
    stack.pop_back();
    // A descendant already marked had its own subtree handled by that earlier call.
    if (!n || n->destroying_) continue;
    n->destroying_ = true;
    for (size_t i = 0; i < n->components_.size(); ++i) {
      Component* c = n->components_[i].get();
      if (c->destroying_) continue;
      c->destroying_ = true;
      RemoveFromLists(c);
      c->invokes_.clear();
      if (c->routineCount_ > 0) routines_.StopOwnedBy(c, false);
    }
    for (auto& child : n->children_) stack.emplace_back(child.get());
  }
  // Only the top node is queued, because freeing it takes its whole subtree along.
  pendingNodes_.emplace_back(node);
}

void Scene::Destroy(Node* node, double delaySeconds) {
  if (!node || node->destroying_) return;
  if (delaySeconds <= 0.0) {
    Destroy(node);
    return;
  }
  // Due in game time: 3 seconds asked at 10 gives 13, and the wait stands still while game time
  // does.
  timedDestroys_.push_back({Weak<Node>(node), clock_.gameTime + delaySeconds});
}

void Scene::UnloadScene(std::string newName) {
  // Collected first, because Destroy may stop routines whose cleanup changes roots_.
  std::vector<Node*> doomed;
  for (auto& r : roots_)
    if (!r->survivesSceneLoad_) doomed.push_back(r.get());
  for (Node* n : doomed) Destroy(n);
  name_ = std::move(newName);
}

void Scene::FreeNode(Node* node) {
  // Callbacks first, over a snapshot of the subtree, parents before children.
  std::vector<Weak<Component>> comps;
  // Grows while it is walked, level by level: A with children B and C, and D under B, gives A, B,
  // C, D.
  std::vector<Node*> order{node};
  for (size_t i = 0; i < order.size(); ++i)
    for (auto& child : order[i]->children_) order.push_back(child.get());
  for (Node* n : order)
    for (auto& c : n->components_) comps.emplace_back(c.get());
  // Every OnDisable in the subtree runs before the first OnDestroy, while all its nodes still
  // exist.
  for (auto& ref : comps)
    if (Component* c = ref.Get()) Disable(c);
  for (auto& ref : comps) {
    Component* c = ref.Get();
    if (c && c->awoken_) CallSafely(c, &Component::OnDestroy, "OnDestroy");
  }
  std::unique_ptr<Node> owned = Detach(node);
  owned.reset();
}

void Scene::FlushDestroyed() {
  if (!timedDestroys_.empty()) {
    // Destroyed after the erase, since Destroy can run code that adds timed entries while the
    // vector is being filtered.
    std::vector<Node*> due;
    std::erase_if(timedDestroys_, [&](const Timed& t) {
      Node* n = t.node.Get();
      if (n && clock_.gameTime + kTimeEpsilon >= t.at) due.push_back(n);
      return !n || n->destroying_ || clock_.gameTime + kTimeEpsilon >= t.at;
    });
    for (Node* n : due) Destroy(n);
  }
  for (int round = 0; round < kMaxFlushRounds; ++round) {
    if (pendingNodes_.empty() && pendingComponents_.empty()) break;
    std::vector<Weak<Component>> comps;
    std::vector<Weak<Node>> nodes;
    // Swapped out, so whatever the callbacks destroy lands in the emptied queues and is handled in
    // the next round.
    comps.swap(pendingComponents_);
    nodes.swap(pendingNodes_);
    for (auto& ref : comps) {
      Component* c = ref.Get();
      if (!c || c->node_->destroying_) continue;  // goes with its node
      Disable(c);
      if (c->awoken_) CallSafely(c, &Component::OnDestroy, "OnDestroy");
      auto& list = c->node_->components_;
      // Searched only after the callbacks, which may have added components and moved the
      // positions.
      auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    // When a node and its ancestor are both queued, freeing the ancestor first empties the other
    // reference, so nothing is freed twice.
    for (auto& ref : nodes)
      if (Node* n = ref.Get()) FreeNode(n);
  }
  if (!pendingNodes_.empty() || !pendingComponents_.empty())
    Log::Warning("Destroy callbacks keep destroying more; the rest waits for the next frame");
  if (!timedDestroys_.empty())
    std::erase_if(timedDestroys_, [](const Timed& t) { return !t.node.Get(); });  // freed meanwhile
}

}  // namespace eng
