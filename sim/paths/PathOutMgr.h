#pragma once
// The door front's walk grid, used outdoors by arriving and leaving guests and passers-by.
//
// Template component "PathOutMgr": { "min": [-1, 0], "mapSize": [x, y],
//   "spwanPoint": [<3 paths>], "centerPoint": "<path>", "doorPoint": "<path>",
//   "initPoint": [<paths>] } (paths of way points under this node).
#include <array>
#include <vector>

#include "sim/paths/WalkGrid.h"

class PathOutMgr : public WalkGrid {
 public:
  static PathOutMgr* Inst;

  GridCell mapSize{0, 0};  // the upper corner, inclusive
  GridCell min{-1, 0};
  // The street ends where groups appear and vanish.
  std::array<PathPoint*, 3> spwanPoint{};
  // Where arriving groups decide where to go.
  PathPoint* centerPoint = nullptr;
  PathPoint* doorPoint = nullptr;
  // Where the first groups stand when the simulation starts.
  std::vector<PathPoint*> initPoint;

 protected:
  void Awake() override { Inst = this; }
  void OnDestroy() override {
    if (Inst == this) Inst = nullptr;
  }
  GridCell LowerBound() const override { return min; }
  GridCell UpperBound() const override { return mapSize; }
};
