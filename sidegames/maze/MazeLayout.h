#pragma once
// The maze itself: a grid of cells with walls between them, carved once from a fixed seed so
// every player gets the same maze. The ball starts in the first column; the route is the one
// way from the start to the goal in the last column. Stars lie along the route (the last one
// on the goal) and at the ends of a few side passages; safe points lie on the route.
//
// Maze units: x from the maze's left edge, y up from its middle line (cells are `cell`
// square, row 0 at the top).
#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

class MazeLayout {
 public:
  struct Cell {
    int c = 0, r = 0;
    bool operator==(const Cell& o) const { return c == o.c && r == o.r; }
  };
  enum Dir { East = 0, South = 1, West = 2, North = 3 };

  static constexpr int kCols = 26;
  static constexpr int kRows = 8;
  static constexpr float kCell = 130.0f;  // 26 cells: 3380 wide
  static constexpr float kWall = 24.0f;   // wall thickness
  static constexpr int kRouteStars = 7;
  static constexpr int kBranchStars = 3;

  // The game's maze.
  static const MazeLayout& Standard();
  // A maze carved from `seed` (the standard one is one of them).
  static MazeLayout Carve(uint32_t seed);

  int cols = kCols, rows = kRows;
  float cell = kCell;
  Cell start{0, 0};
  Cell goal{0, 0};
  std::vector<Cell> route;       // start … goal, each step to an open neighbour
  std::vector<Cell> stars;       // in route order; the last is the goal
  std::vector<Cell> safePoints;  // on the route, the first at the start

  float Width() const { return static_cast<float>(cols) * cell; }
  float Height() const { return static_cast<float>(rows) * cell; }
  bool Inside(Cell a) const { return a.c >= 0 && a.r >= 0 && a.c < cols && a.r < rows; }
  // Whether the ball can pass from `a` to its neighbour in direction `d` (no wall, inside).
  bool Open(Cell a, Dir d) const;
  static Cell Step(Cell a, Dir d);
  eng::Vec2 Center(Cell a) const;
  // Every wall as a box in maze units, runs along one line joined into one box.
  std::vector<eng::Rect> WallBoxes() const;
  // Cells reachable from `from` through open passages, as their distance (-1: not reached).
  std::vector<int> Distances(Cell from) const;
  int Index(Cell a) const { return a.r * cols + a.c; }

 private:
  // Per cell: bit 0 a wall on its east side, bit 1 on its south side. The outer edge is
  // always closed.
  std::vector<uint8_t> walls_;
  bool Wall(Cell a, Dir d) const;
  void Clear(Cell a, Dir d);
  void PlaceStarsAndSafePoints();
};
