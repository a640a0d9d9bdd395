#pragma once
// A circle collider; the radius scales with the larger axis of the node's world scale.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D final : public Collider2D {
 public:
  // Node units; 0 takes half the smaller side of the node's rect.
  float radius = 0.0f;

  Shape2D WorldShape() const override;
};

}  // namespace eng
