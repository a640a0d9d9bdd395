/*
 * Builds the world circle; under uneven scale the larger axis decides, so radius 10 at scale (2,
 * 3) becomes 30.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {

Shape2D CircleCollider2D::WorldShape() const {
  const Node* node = GetNode();
  float r = radius;
  // A negative radius falls back to the node's size as well.
  if (r <= 0.0f) {
    Vec2 sz = node->Size();
    r = std::min(std::fabs(sz.x), std::fabs(sz.y)) * 0.5f;
  }
  const Affine2& m = node->WorldMatrix();
  Vec2 axes = m.AxisScale();
  Shape2D s;
  s.kind = Shape2D::Kind::Circle;
  s.circle.center = m.Apply(LocalCenter());
  s.circle.radius = r * std::max(std::fabs(axes.x), std::fabs(axes.y));
  return s;
}

}  // namespace eng
