#pragma once
// Route search on a walk grid, 4-connected, step cost 10 (14 on a diagonal father, which a
// 4-connected search never makes), estimate 10 × Manhattan distance.
//
// The routes are exactly those of the plain linear-scan search: open and closed lists,
// the open node of smallest F expanded next, the first of equal F in the order the nodes
// were opened; neighbours looked at in the order (x-1, y), (x, y-1), (x, y+1), (x+1, y);
// an open neighbour is re-fathered when current G + 10 is smaller than its G; the search
// ends as soon as the target has been opened. This form keeps the open list as a heap
// ordered by (F, opening order) and marks cells in arrays instead of scanning lists;
// tests/sim/paths compares it with a copy of the linear scan on random grids.
#include <cstdint>
#include <functional>
#include <vector>

#include "sim/paths/GridCell.h"

// One search node.
struct Point {
  int x = 0;
  int y = 0;
  int G = 0;  // cost from the start
  int H = 0;  // estimate to the target
  Point* fatherPoint = nullptr;
  int GetF() const { return G + H; }
};

class AStar {
 public:
  // Says whether a cell is blocked (a cell without a way point).
  std::function<bool(int, int)> IsBarAction;
  // The last route found (start and target included); empty when none was found.
  std::vector<GridCell> way;
  // Inclusive bounds of the search.
  int startX = 0, startY = 0, endX = 0, endY = 0;

  void Init(int _startX, int _startY, int _endX, int _endY);

  // The cells from start to target, both included; empty when the target cannot be
  // reached. A start equal to the target gives a one-cell route.
  const std::vector<GridCell>& AStarFindWay(GridCell starPoint, GridCell targetPoint);

  // 0 without a father; else the father's G + 10 in line with it, + 14 otherwise.
  static int GetG(const Point& p);
  // 10 × (|dx| + |dy|).
  static int GetH(const Point& p, const Point& targetPoint);

 private:
  struct OpenEntry {
    int f;
    int order;  // opening order: the tie-break of equal F
    int node;
  };
  int CellIndex(int x, int y) const { return (y - startY) * width_ + (x - startX); }
  bool InBounds(int x, int y) const { return x >= startX && x <= endX && y >= startY && y <= endY; }
  void PushOpen(int node);

  int width_ = 0;
  int height_ = 0;
  std::vector<Point> nodes_;      // reserved for every cell, so father pointers stay valid
  std::vector<int> order_;        // opening order of each node
  std::vector<int32_t> nodeOf_;   // node index of a cell in this search
  std::vector<uint32_t> seen_;    // search stamp: the cell has a node in this search
  std::vector<uint32_t> closed_;  // search stamp: the cell's node is closed
  std::vector<OpenEntry> open_;   // heap
  uint32_t search_ = 0;
};
