/*
 * Hit-tests the area against its node's rect, turned and scaled.
 */
#include "engine/input/TouchArea.h"

#include "engine/input/EventSystem.h"

namespace eng {

bool TouchArea::RaycastContains(Vec2 worldPoint) const { return EventSystem::RectContains(*GetNode(), worldPoint); }

}  // namespace eng
