#pragma once
// Marks a node as moving: its colliders (on this node and below) get trigger contacts with
// every other collider in the physics step. Nothing is simulated: game code moves the node.
#include "engine/core/Component.h"

namespace eng {

class Rigidbody2D final : public Component {
 public:
  // Also finds contacts passed through between two steps (a fast drag through a thin
  // wall), by testing the way moved relative to each other collider. Off by default:
  // a node that is placed somewhere (not moved there) would meet everything on the way;
  // call Teleported() after such a placement.
  bool continuous = false;

  // The next step tests only where the body is then, not the way it came.
  void Teleported() { teleported_ = true; }

 private:
  friend class Physics2D;
  bool teleported_ = false;
};

}  // namespace eng
