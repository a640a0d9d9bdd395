#pragma once
// Base of the 2D colliders. A collider takes part in point tests and trigger contacts while
// it is enabled on an active node; its shape follows the node's world transform.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Geometry2D.h"

namespace eng {

class Physics2D;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  // Offset of the shape's centre from the centre of the node's rect, in node units.
  Vec2 offset{};
  // Only pairs in which at least one collider is a trigger report contacts.
  bool isTrigger = true;

  // The world shape now.
  virtual Shape2D WorldShape() const = 0;
  bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }
  bool Overlaps(const Collider2D& other) const { return Shape2D::Overlap(WorldShape(), other.WorldShape()); }
  // World-axis bounds of the shape.
  Rect Bounds() const { return WorldShape().Bounds(); }
  // Nearest point of the bounds to `worldPoint` (where a hit effect is placed).
  Vec2 BoundsClosestPoint(Vec2 worldPoint) const;
  // Nearest point of the shape itself.
  Vec2 ClosestPoint(Vec2 worldPoint) const { return WorldShape().ClosestPoint(worldPoint); }
  // The body on this node or an ancestor that moves this collider, or null (a static one).
  Rigidbody2D* AttachedBody() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Centre of the node's rect in its own space, plus the offset.
  Vec2 LocalCenter() const;

 private:
  friend class Physics2D;
  Physics2D* world_ = nullptr;
  Vec2 lastCenter_{};      // world centre at the end of the last physics step
  bool hasLastCenter_ = false;
};

}  // namespace eng
