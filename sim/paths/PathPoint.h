#pragma once
// A hand-placed way point of a walk grid. The cells that hold a way point are exactly the
// walkable cells of its grid (PathHouseMgr indoors, PathOutMgr at the door front).
//
// Template component "PathPoint": { "point": [x, y], "sort": -9 }.
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "sim/paths/GridCell.h"

class PathPoint : public eng::Component {
 public:
  PathPoint() = default;
  PathPoint(GridCell cell, int sortOrder) : point(cell), sort(sortOrder) {}

  GridCell point;
  // The drawing order a walker takes when heading for or leaving this point.
  int sort = -9;

  // The point's own rectangle (its node) and where it lies in the world.
  eng::Node* rect() const { return GetNode(); }
  eng::Vec3 WorldPosition() const;

  // Layout tools, not used while the game runs: name the node "Point x-y"; move the
  // point two rows up and rename it.
  void SetName();
  void SetPoint();
};
