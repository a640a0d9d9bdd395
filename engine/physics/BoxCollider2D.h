#pragma once
// A box collider: the node's rect (or `size`), turned and scaled with the node.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D final : public Collider2D {
 public:
  // Node units; (0, 0) takes the node's rect size.
  Vec2 size{};

  Shape2D WorldShape() const override;
};

}  // namespace eng
