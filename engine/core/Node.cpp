/*
 * Implements the scene tree: ownership, lookup by name, re-parenting, activation and the rect
 * transform. A node owns its children and components, and parent_ is a plain back pointer.
 * Transform changes only mark the subtree dirty, and UpdateWorld recomputes on the next read,
 * parent first. Activation is pushed down at once by PropagateActive, whose component callbacks
 * may change the tree, so state is checked again after them.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"

namespace eng {

Node::Node(Scene* scene, std::string name) : name_(std::move(name)), scene_(scene) {}

Node::~Node() {
  // Components first: their destructors may still look at the node and its children.
  components_.clear();
  children_.clear();
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Node* Node::CreateChild(std::string name) {
  std::unique_ptr<Node> child(new Node(scene_, std::move(name)));
  child->parent_ = this;
  // The child has no components yet, so the flag can be copied without PropagateActive: there are
  // no callbacks to run.
  child->activeInHierarchy_ = activeInHierarchy_;
  child->destroying_ = destroying_;  // a child made under a dying node dies with it
  Node* raw = child.get();
  children_.push_back(std::move(child));
  return raw;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Follows direct children one step at a time: "a/b" takes child a, then its child b. An empty
// step, as in "/a" or "a//b", gives null. Among siblings of the same name only the first is
// followed, even if the rest of the path exists only under another.
Node* Node::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Node* n = this;
  while (true) {
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    if (step.empty()) return nullptr;
    n = n->FindChild(step);
    if (!n) return nullptr;
    if (slash == std::string_view::npos) return const_cast<Node*>(n);
    path.remove_prefix(slash + 1);
    if (path.empty()) return nullptr;  // trailing '/'
  }
}

// Depth first in child order, so a match deep under the first child wins over a later direct child
// of the same name.
Node* Node::FindDeep(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* d = c->FindDeep(name)) return d;
  }
  return nullptr;
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

// A node counts as its own ancestor here, unlike in IsChildOf, so SetParent refuses the node
// itself and its descendants with one test.
bool Node::IsAncestorOf(const Node* n) const { return n && (n == this || n->IsChildOf(this)); }

// ---- re-parenting and order ----------------------------------------------------------

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (parent == parent_) return;
  if (parent && IsAncestorOf(parent)) {
    Log::Error("SetParent refused: \"" + Path() + "\" cannot go under itself or its own child");
    return;
  }
  if (parent && parent->scene_ != scene_) {
    Log::Error("SetParent refused: \"" + name_ + "\" and \"" + parent->name_ + "\" are in different scenes");
    return;
  }
  if (destroying_ || (parent && parent->destroying_)) {
    Log::Error("SetParent refused: \"" + name_ + "\" or its new parent is being destroyed");
    return;
  }
  Vec3 worldPos;
  float worldRot = 0.0f;
  Vec2 worldScale;
  if (keepWorldPosition) {
    // Read before Detach, while the old parent chain still defines these values.
    worldPos = WorldPosition();
    worldRot = WorldRotation();
    worldScale = WorldScale();
  }
  std::unique_ptr<Node> self = scene_->Detach(this);
  scene_->AttachAt(std::move(self), parent);
  MarkDirty();
  if (keepWorldPosition) {
    float parentRot = parent ? parent->WorldRotation() : 0.0f;
    Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1.0f, 1.0f};
    localRotation_ = worldRot - parentRot;
    // World scale 3 under a parent of scale 2 becomes local 1.5. A parent scale of 0 cannot be
    // divided out, so the local value stays.
    localScale_.x = parentScale.x != 0.0f ? worldScale.x / parentScale.x : localScale_.x;
    localScale_.y = parentScale.y != 0.0f ? worldScale.y / parentScale.y : localScale_.y;
    MarkDirty();
    SetWorldPosition(worldPos);
  }
  // Comes last because it can run component callbacks, which then see the finished transform. A
  // root counts as having an active parent.
  PropagateActive(parent ? parent->activeInHierarchy_ : true);
}

int Node::SiblingIndex() const {
  if (!scene_) return 0;
  const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = scene_->SiblingsOf(this);
  int from = SiblingIndex();
  int last = static_cast<int>(siblings.size()) - 1;
  // The target is the final index, after the node has been taken out: in a b c d, moving b to 3
  // gives a c d b. Values outside the list go to its nearest end.
  int to = std::clamp(index, 0, last);
  if (from == to) return;
  std::unique_ptr<Node> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(scene_->SiblingsOf(this).size()) - 1); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// ---- active flags --------------------------------------------------------------------

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  PropagateActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::PropagateActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  if (now == activeInHierarchy_) return;  // then no descendant changes either
  // Set before any callback runs, so a SetActive made inside one compares against the new state
  // and runs its own pass; the loops below then see the change and stop.
  activeInHierarchy_ = now;
  // Snapshots: the callbacks may add, move or destroy components and children.
  std::vector<Weak<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    if (activeInHierarchy_ != now) return;  // a callback flipped us back
    Component* c = ref.Get();
    if (!c || c->node_ != this || c->destroying_ || destroying_) continue;
    if (now) {
      // Awake may disable or destroy the component or deactivate the node, so the next line tests
      // all of that again.
      if (!c->awoken_) scene_->Awaken(c);
      if (c->enabled_ && activeInHierarchy_ && !c->destroying_) scene_->Enable(c);
    } else {
      scene_->Disable(c);
      if (c->routineCount_ > 0) scene_->routines_.StopOwnedBy(c, true);
    }
  }
  // Taken after this node's own callbacks, so it includes children they added. A child that has
  // left by its turn is skipped, as SetParent has already settled its state.
  std::vector<Weak<Node>> kids;
  kids.reserve(children_.size());
  for (auto& c : children_) kids.emplace_back(c.get());
  for (auto& ref : kids) {
    if (activeInHierarchy_ != now) return;
    Node* child = ref.Get();
    if (child && child->parent_ == this) child->PropagateActive(now);
  }
}

void Node::Destroy() {
  if (scene_) scene_->Destroy(this);
}

void Node::DestroyAfter(double seconds) {
  if (scene_) scene_->Destroy(this, seconds);
}

// The flag lives on the root of the moment. A node later moved under another root answers with
// that root's flag.
void Node::MarkSurvivesSceneLoad() { Root()->survivesSceneLoad_ = true; }

bool Node::SurvivesSceneLoad() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->survivesSceneLoad_;
}

Component* Node::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The back pointer and the list entry must be in place before Awaken, since Awake may use them.
  // On an inactive node nothing is called here; PropagateActive awakens the component once the
  // node becomes active.
  raw->node_ = this;
  components_.push_back(std::move(c));
  ++componentStamp_;
  if (scene_ && activeInHierarchy_ && !destroying_) {
    scene_->Awaken(raw);
    if (raw->enabled_ && activeInHierarchy_ && !raw->destroying_) scene_->Enable(raw);
  }
  return raw;
}

// ---- rect transform ------------------------------------------------------------------

void Node::MarkDirty() {
  if (dirty_) return;  // descendants of a dirty node are dirty already
  dirty_ = true;
  for (auto& c : children_) c->MarkDirty();
}

Rect Node::ParentRect() const {
  if (!parent_) return {};
  parent_->UpdateWorld();
  return parent_->rect_;
}

// ParentRect updates the parent first, so its world_ and worldZ_ can be read directly below. This
// also keeps the rule behind MarkDirty's early return: everything under a dirty node is dirty.
void Node::UpdateWorld() const {
  if (!dirty_) return;
  const Rect pr = ParentRect();
  const Vec2 psize = pr.Size();
  // Along x, with a parent rect from -100 to 100, anchors 0 and 1, sizeDelta -20, pivot 0.5 and
  // anchored position 5: the box spans -100 to 100, the width is 180, the rect starts at -90 and
  // the local position is 5.
  const Vec2 boxMin = pr.Min() + psize.Scaled(anchorMin_);
  const Vec2 boxMax = pr.Min() + psize.Scaled(anchorMax_);
  const Vec2 size = (boxMax - boxMin) + sizeDelta_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  localPos_ = boxMin + (boxMax - boxMin).Scaled(pivot_) + anchoredPosition_;
  const Affine2 local = Affine2::TRS(localPos_, localRotation_, {localScale_.x, localScale_.y});
  if (parent_) {
    world_ = parent_->world_ * local;
    worldZ_ = parent_->worldZ_ + localZ_;
  } else {
    world_ = local;
    worldZ_ = localZ_;
  }
  dirty_ = false;
}

void Node::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  MarkDirty();
}
void Node::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  MarkDirty();
}
void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  MarkDirty();
}
void Node::SetPivot(Vec2 v) {
  pivot_ = v;
  MarkDirty();
}
void Node::SetAnchoredPosition(Vec2 v) {
  if (anchoredPosition_ == v) return;
  anchoredPosition_ = v;
  MarkDirty();
}
void Node::SetSizeDelta(Vec2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  MarkDirty();
}
void Node::SetSize(Vec2 size) {
  const Vec2 psize = ParentRect().Size();
  // Solves UpdateWorld's size formula for sizeDelta: width 150 under a parent 200 wide with
  // anchors 0 and 1 stores -50. With such stretched anchors the size still follows later changes
  // of the parent.
  SetSizeDelta(size - psize.Scaled(anchorMax_ - anchorMin_));
}
void Node::SetLocalScale(Vec3 v) {
  if (localScale_ == v) return;
  localScale_ = v;
  MarkDirty();
}
void Node::SetLocalRotation(float degrees) {
  if (localRotation_ == degrees) return;
  localRotation_ = degrees;
  MarkDirty();
}
void Node::SetLocalZ(float z) {
  if (localZ_ == z) return;
  localZ_ = z;
  MarkDirty();
}

Vec3 Node::LocalPosition() const {
  UpdateWorld();
  return {localPos_.x, localPos_.y, localZ_};
}

void Node::SetLocalPosition(Vec3 p) {
  UpdateWorld();
  // The share of the position that comes from anchors and pivot, which needs an up-to-date
  // localPos_. At local 30 with anchored 10 it is 20, so a request for 50 stores 30.
  const Vec2 reference = localPos_ - anchoredPosition_;
  localZ_ = p.z;
  anchoredPosition_ = p.XY() - reference;
  dirty_ = false;  // force the descendants to follow
  MarkDirty();
}

Rect Node::LocalRect() const {
  UpdateWorld();
  return rect_;
}

const Affine2& Node::WorldMatrix() const {
  UpdateWorld();
  return world_;
}

Vec3 Node::WorldPosition() const {
  UpdateWorld();
  return {world_.tx, world_.ty, worldZ_};
}

void Node::SetWorldPosition(Vec3 p) {
  Vec2 local = p.XY();
  float z = p.z;
  if (parent_) {
    // WorldMatrix also refreshes the parent's worldZ_ used next. Depth is a plain sum outside the
    // 2D matrix: world 5 under a parent at 2 is local 3.
    local = parent_->WorldMatrix().Inverse().Apply(local);
    z -= parent_->worldZ_;
  }
  SetLocalPosition({local.x, local.y, z});
}

void Node::WorldCorners(Vec2 out[4]) const {
  const Rect r = LocalRect();
  const Affine2& m = WorldMatrix();
  // Runs around the outline from minimum x and y, going to maximum y first.
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.y + r.height});
  out[2] = m.Apply({r.x + r.width, r.y + r.height});
  out[3] = m.Apply({r.x + r.width, r.y});
}

// The axis-aligned box around the corners, so a 10 by 10 square turned by 45 degrees gives about
// 14.1 a side. Taking minimum and maximum also keeps the size positive under negative scale.
Rect Node::WorldRect() const {
  Vec2 c[4];
  WorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Node::ResetLocalTransform() {
  // With both anchors on one point the parent's size no longer counts, and sizeDelta_, which is
  // not reset, becomes the whole size.
  anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
  anchoredPosition_ = {};
  localScale_ = Vec3::One();
  localRotation_ = 0.0f;
  localZ_ = 0.0f;
  dirty_ = false;
  MarkDirty();
}

}  // namespace eng
