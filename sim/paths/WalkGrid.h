#pragma once
// What the two walk grids share: the way points, the cell map and the route search.
// PathHouseMgr (the dining hall) and PathOutMgr (the door front) add their bounds and
// their special points.
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "sim/paths/AStar.h"
#include "sim/paths/GridCell.h"
#include "sim/paths/PathPoint.h"

class WalkGrid : public eng::Component {
 public:
  // Every way point of the grid. Left empty in the scene, it is filled with the PathPoint
  // components found under this node, in tree order.
  std::vector<PathPoint*> pathPoint;
  // Built from pathPoint when the grid starts (or on first use, whichever comes first).
  std::unordered_map<GridCell, PathPoint*> points;
  AStar aStar;

  // The route from `cur` to `target`, both included, as way points; empty when there is
  // none (the grids are laid out connected, so the game never asks for such a walk).
  std::vector<PathPoint*> GetPath(GridCell cur, GridCell target);
  // The way point nearest to a world position (3D distance), scanning pathPoint in
  // order; on a tie the later one wins. nullptr for a grid without points.
  PathPoint* GetClosestPoint(eng::Vec3 pos);
  // True when no way point sits on the cell.
  bool IsNotMove(int x, int y);
  // The way point on a cell, or nullptr.
  PathPoint* PointAt(GridCell cell);

  // Builds the cell map and the search now (idempotent; adding way points afterwards
  // needs Rebuild).
  void EnsureReady();
  void Rebuild();

 protected:
  void Start() override { EnsureReady(); }
  // The inclusive bounds of the search.
  virtual GridCell LowerBound() const = 0;
  virtual GridCell UpperBound() const = 0;

 private:
  void Build();
  bool ready_ = false;
  // Dense walkable map over the bounds, for the search's blocked test.
  std::vector<PathPoint*> dense_;
  GridCell lo_, hi_;
};
