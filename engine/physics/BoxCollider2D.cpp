/*
 * Builds the world quad by mapping the four local corners, in order around the box, through the
 * node's world matrix.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/core/Node.h"

namespace eng {

Shape2D BoxCollider2D::WorldShape() const {
  const Node* node = GetNode();
  // The node's size is used only when both components are zero; (10, 0) stays a flat box.
  Vec2 half = (size.x == 0.0f && size.y == 0.0f ? node->Size() : size) * 0.5f;
  Vec2 c = LocalCenter();
  const Affine2& m = node->WorldMatrix();
  Shape2D s;
  s.kind = Shape2D::Kind::Box;
  s.quad = {m.Apply({c.x - half.x, c.y - half.y}), m.Apply({c.x - half.x, c.y + half.y}),
            m.Apply({c.x + half.x, c.y + half.y}), m.Apply({c.x + half.x, c.y - half.y})};
  return s;
}

}  // namespace eng
