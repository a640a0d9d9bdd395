#pragma once
// Clips everything below its node to the node's rect (axis-aligned bounds), as a scroll view's
// viewport does; what lies wholly outside is neither drawn nor hit by pointer rays.
#include "engine/core/Component.h"

namespace eng {

class RectMask final : public Component {};

}  // namespace eng
