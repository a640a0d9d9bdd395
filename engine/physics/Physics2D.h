#pragma once
// The 2D physics of one engine (physics-lite): point tests and trigger contacts between
// moving colliders (those under a Rigidbody2D) and all others, found once per fixed step.
//
//   auto& physics = engine.Service<eng::Physics2D>();
//   if (eng::Collider2D* hit = physics.OverlapPoint(dart->WorldPosition().XY())) ...
//
// Contacts are found in the fixed hooks (before FixedUpdate), from where the nodes are
// then; components implementing ITriggerHandler2D on either node hear OnTriggerEnter2D once
// when a pair starts touching and OnTriggerExit2D when it parts. A collider that is disabled
// or destroyed leaves its contacts without an exit call; enabled again, it enters anew.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace eng {

class Collider2D;

class Physics2D final : public EngineService {
 public:
  explicit Physics2D(Engine& engine);
  ~Physics2D() override;

  // The physics of the component's engine, or null when its scene has none.
  static Physics2D* For(const Component& component);

  // The collider under the point that is last in hierarchy order (drawn on top), or null.
  Collider2D* OverlapPoint(Vec2 worldPoint) const;
  // Every collider under the point, in hierarchy order.
  std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint) const;

  // One step of contact finding; the engine's fixed hook calls it.
  void Step();

  size_t ColliderCount() const { return colliders_.size(); }
  size_t ContactCount() const { return contacts_.size(); }
  bool Touching(const Collider2D& a, const Collider2D& b) const;

 private:
  friend class Collider2D;
  struct Contact {
    Weak<Collider2D> a, b;
  };

  void Register(Collider2D* c);
  void Unregister(Collider2D* c);

  Engine& engine_;
  HookList::Id hook_ = 0;
  std::vector<Collider2D*> colliders_;  // enabled ones; each leaves in its OnDisable
  std::vector<Contact> contacts_;
};

}  // namespace eng
