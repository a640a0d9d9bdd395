#pragma once
// What makes a node catch pointers. A component implementing IRaycastTarget takes part in
// the raycast while it is enabled on an active node; IRaycastFilter components on a node
// limit where the node and everything below it can be hit (a scroll view's viewport).
#include "engine/core/Vec2.h"

namespace eng {

class IRaycastTarget {
 public:
  virtual ~IRaycastTarget() = default;
  // Whether it currently catches pointers (an image may be drawn but let touches pass).
  virtual bool IsRaycastTarget() const = 0;
  // Whether the world point lies on it (by default the node's rect is tested).
  virtual bool RaycastContains(Vec2 worldPoint) const = 0;
};

class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 worldPoint) const = 0;
};

}  // namespace eng
