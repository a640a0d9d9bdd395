#pragma once
// Implemented by components that want to hear about trigger contacts of colliders on their
// node. Both nodes of a pair are told, each with the other collider.
namespace eng {

class Collider2D;

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace eng
