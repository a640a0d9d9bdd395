#pragma once
// An invisible raycast target covering its node's rect: a full-screen tap area, or the
// touch surface of something that draws nothing itself.
#include "engine/core/Component.h"
#include "engine/input/RaycastTarget.h"

namespace eng {

class TouchArea final : public Component, public IRaycastTarget {
 public:
  bool raycastTarget = true;

  bool IsRaycastTarget() const override { return raycastTarget; }
  bool RaycastContains(Vec2 worldPoint) const override;
};

}  // namespace eng
