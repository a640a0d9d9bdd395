#pragma once
// A scroll view: the content node moves inside the viewport as the player drags it, keeps
// moving with inertia after the release, and springs back when pulled past an edge
// (elastic) or stops there (clamped). Touches anywhere on the view land on it, so they do
// not fall through to what lies behind; clicks on buttons in the content still work
// because only a press that moves past the drag threshold becomes a drag.
//
// Nested views: a drag that goes mostly along an axis this view does not scroll is handed
// to `forwardTo` (a horizontal strip inside a vertical list). Other components may also
// forward drags explicitly by calling OnBeginDrag / OnDrag / OnEndDrag.
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/RaycastTarget.h"
#include "engine/interact/HandlerList.h"

namespace eng {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IRaycastTarget {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Weak<Node> content;
  Weak<Node> viewport;  // empty: this node
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 40.0f;  // content units per wheel step
  Weak<ScrollRect> forwardTo;
  // Normalized position after every change of the content position.
  HandlerList<Vec2> onValueChanged;

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  // 0..1 per axis: x 0 = left edge shown, y 0 = bottom edge shown (y 1 = top).
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);

  // The node whose rect bounds the view.
  Node* ViewNode() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  bool IsRaycastTarget() const override { return true; }
  bool RaycastContains(Vec2 worldPoint) const override;

 protected:
  void LateUpdate() override;
  // The content's anchored position moved (by a drag, inertia, code); lists refill here.
  virtual void OnContentMoved() {}
  // Moves the content (enabled axes only).
  void SetContentPosition(Vec2 anchored);
  Vec2 ContentPosition() const;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  // Content and view bounds in the view's own space.
  bool GetBounds(Bounds& view, Bounds& contentBounds) const;
  // What moving the content by `delta` (content-parent units) leaves outside the view,
  // as the move that would bring it back.
  Vec2 CalculateOffset(Vec2 delta) const;
  Vec2 ViewToContentParent(Vec2 v) const;
  Vec2 ContentParentToView(Vec2 v) const;
  Vec2 ToViewLocal(Vec2 world) const;
  void NotifyIfMoved();

  Vec2 velocity_{};
  bool dragging_ = false;
  bool forwarding_ = false;
  int dragPointer_ = -1;
  Vec2 pointerStart_{};  // view space
  Vec2 contentStart_{};
  Vec2 prevPosition_{};
  bool hasPrev_ = false;
};

}  // namespace eng
