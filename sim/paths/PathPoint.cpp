/*
 * Gives a way point's world position and the layout helpers.
 */
#include "sim/paths/PathPoint.h"

#include <string>

#include "engine/core/Node.h"

eng::Vec3 PathPoint::WorldPosition() const { return GetNode() ? GetNode()->WorldPosition() : eng::Vec3{}; }

void PathPoint::SetName() {
  if (GetNode()) GetNode()->SetName("Point " + std::to_string(point.x) + "-" + std::to_string(point.y));
}

void PathPoint::SetPoint() {
  point.y += 2;
  // Renamed after the shift, so 3-4 becomes 3-6.
  SetName();
}
