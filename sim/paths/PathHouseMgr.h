#pragma once
// The dining hall's walk grid, used indoors by guests, staff and visitors.
//
// Template component "PathHouseMgr": { "min": [-1, 0], "max": [x, y],
//   "goOutPoint": "<path of a way point under this node>", "takePoint": "<path>" }.
#include "sim/paths/WalkGrid.h"

class PathHouseMgr : public WalkGrid {
 public:
  static PathHouseMgr* Inst;

  GridCell max{0, 0};
  GridCell min{-1, 0};
  // Where leaving guests walk to inside the hall.
  PathPoint* goOutPoint = nullptr;
  // The pass where waiters pick up meals.
  PathPoint* takePoint = nullptr;

 protected:
  void Awake() override { Inst = this; }
  void OnDestroy() override {
    if (Inst == this) Inst = nullptr;
  }
  GridCell LowerBound() const override { return min; }
  GridCell UpperBound() const override { return max; }
};
