#pragma once
// The node tree: named nodes with a 2D rect transform, active flags, components.
//
// Usage:
//   eng::Engine engine;                                   // owns the scene and the loop
//   eng::Node* root = engine.GetScene().CreateNode("Canvas");
//   root->SetSizeDelta({1080, 1920});
//   eng::Node* bar = root->CreateChild("Bar");
//   bar->SetAnchors({0, 1}, {1, 1});                      // stretch along the top edge
//   bar->SetSizeDelta({0, 120});
//   auto* mover = bar->AddComponent<Mover>(speed);        // Awake + OnEnable run here
//   eng::HeadlessRunner run(engine);                      // or RealtimeRunner with a window
//   run.Step();                                           // one frame: Start, Update, ...
//   root->Find("Bar")->Destroy();                         // freed at the end of the frame
//
// Rect transform (y grows upwards; positions are in the parent's local space):
//   the anchors (fractions of the parent's rect) give a reference box in the parent; the
//   node's size is that box's size plus SizeDelta; its pivot sits at the point of the box
//   chosen by Pivot, moved by AnchoredPosition. LocalPosition().xy is that pivot point
//   relative to the parent's pivot; z is kept apart. A root node's rect is its SizeDelta
//   around AnchoredPosition.
//
// A node owns its children and components; everything else refers to nodes by plain
// pointer for the moment (never stored) or by Weak<Node> / NodeRef.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/core/Weak.h"

namespace eng {

class Scene;

class Node final : public Object {
 public:
  ~Node() override;

  // --- identity and tree ---------------------------------------------------------------
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* GetScene() const { return scene_; }
  Node* Parent() const { return parent_; }
  // The top-most ancestor (this node when it is a root).
  Node* Root();
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A new child, last among the siblings, active, with default transform values.
  Node* CreateChild(std::string name);
  // Direct child by name (first match), or nullptr.
  Node* FindChild(std::string_view name) const;
  // Descendant by path "A/B/C" of child names, or nullptr when any step is missing
  // (also for an empty path or an empty step).
  Node* Find(std::string_view path) const;
  // First descendant of that name, depth first, or nullptr.
  Node* FindDeep(std::string_view name) const;
  // "Root/A/B": the names from the root down to this node.
  std::string Path() const;
  bool IsChildOf(const Node* ancestor) const;

  // Re-parents (nullptr = become a root of the scene), last among the new siblings.
  // keepWorldPosition: local values change so that world position, rotation and scale stay
  // as they were; otherwise the local values are kept (so the node moves with its parent).
  // Moving a node under itself or its own descendant is refused (logged).
  void SetParent(Node* parent, bool keepWorldPosition = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the sibling range
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // --- active flags --------------------------------------------------------------------
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs Awake/OnEnable or OnDisable on the components whose state changes.
  void SetActive(bool active);

  // Ends the node, its children and components at the end of the frame.
  void Destroy();
  // The same, at the end of the first frame at least `seconds` of game time from now.
  void DestroyAfter(double seconds);
  bool IsDestroying() const { return destroying_; }

  // Kept when the scene is unloaded (see Scene::UnloadScene). Marks this node's root,
  // since only whole trees survive.
  void MarkSurvivesSceneLoad();
  bool SurvivesSceneLoad() const;

  // --- components ----------------------------------------------------------------------
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  // This node first, then its descendants depth first; inactive nodes only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // This node first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const;
  size_t ComponentCount() const { return components_.size(); }
  // Changes whenever a component is added here: a cached GetComponent result stays good while
  // it is the same (and the component found is not being destroyed).
  uint32_t ComponentStamp() const { return componentStamp_; }
  Component* ComponentAt(size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }

  // --- rect transform ------------------------------------------------------------------
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec3 LocalScale() const { return localScale_; }
  float LocalRotation() const { return localRotation_; }  // degrees, counter-clockwise
  float LocalZ() const { return localZ_; }

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  // Keeps AnchoredPosition: the pivot point stays where it is and the rect shifts so that
  // its new pivot lies there (the result depends only on the values, not on the order a
  // template sets them in).
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
  void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
  void SetSizeDelta(Vec2 v);
  // Sets SizeDelta so that the rect gets this size under the current anchors.
  void SetSize(Vec2 size);
  void SetLocalScale(Vec3 v);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3{uniform, uniform, 1.0f}); }
  void SetLocalRotation(float degrees);
  void SetLocalZ(float z);

  // Pivot position in the parent's space (x, y) and depth (z).
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);  // moves AnchoredPosition accordingly
  // The rect in the node's own space: the pivot is at (0, 0).
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }

  // Own space to world space (the parents' transforms applied).
  const Affine2& WorldMatrix() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
  // Corners of the rect in world space: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vec2 out[4]) const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;
  float WorldRotation() const { return WorldMatrix().RotationDegrees(); }
  Vec2 WorldScale() const { return WorldMatrix().AxisScale(); }
  // Anchors and pivot at (0.5, 0.5), position 0, scale 1, rotation 0, z 0; SizeDelta kept.
  void ResetLocalTransform();

 private:
  friend class Scene;
  friend class Component;

  Node(Scene* scene, std::string name);
  Component* Attach(std::unique_ptr<Component> c);
  void MarkDirty();
  void UpdateWorld() const;
  Rect ParentRect() const;
  void PropagateActive(bool parentActive);
  bool IsAncestorOf(const Node* n) const;

  std::string name_;
  Scene* scene_ = nullptr;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  float localRotation_ = 0.0f;
  float localZ_ = 0.0f;

  mutable Affine2 world_;
  mutable Rect rect_;
  mutable Vec2 localPos_;
  mutable float worldZ_ = 0.0f;
  mutable bool dirty_ = true;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool survivesSceneLoad_ = false;
  uint32_t componentStamp_ = 0;
};

using NodeRef = Weak<Node>;

// ---- template bodies -------------------------------------------------------------------

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
  return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
  if constexpr (std::is_final_v<T>) {
    // Only the exact type can match: one type comparison instead of a walk of the hierarchy.
    for (const auto& c : components_)
      if (typeid(*c) == typeid(T) && !c->IsDestroying()) return static_cast<T*>(c.get());
  } else {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
  }
  return nullptr;
}

template <class T>
void Node::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents<T>(out);
  for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (T* t = n->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return node_ ? node_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return node_ ? node_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
  return node_ ? node_->GetComponentInParent<T>() : nullptr;
}
template <class T, class... Args>
T* Component::AddComponent(Args&&... args) {
  return node_ ? node_->AddComponent<T>(std::forward<Args>(args)...) : nullptr;
}

}  // namespace eng
