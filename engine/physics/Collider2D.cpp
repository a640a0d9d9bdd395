/*
 * Enters a collider into the physics world while it is enabled and finds the body that moves it.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Node.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void Collider2D::OnEnable() {
  // Without this, the next step would count the distance from the centre held before disabling as
  // movement.
  hasLastCenter_ = false;
  if (Physics2D* world = Physics2D::For(*this)) world->Register(this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Unregister(this);
}

Vec2 Collider2D::LocalCenter() const { return GetNode()->LocalRect().Center() + offset; }

Vec2 Collider2D::BoundsClosestPoint(Vec2 worldPoint) const {
  return Geometry2D::ClosestPoint(Bounds(), worldPoint);
}

Rigidbody2D* Collider2D::AttachedBody() const {
  Rigidbody2D* body = GetComponentInParent<Rigidbody2D>();
  // A disabled body counts as none, which makes the collider static.
  return body && body->IsActiveAndEnabled() ? body : nullptr;
}

}  // namespace eng
