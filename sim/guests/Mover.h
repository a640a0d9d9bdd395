#pragma once
// Walks a figure (guest, worker, visitor) along a route found on a walk grid, on the fixed
// step, then optionally straight on to a table's service spot. While heading for a way
// point the figure faces its goal and takes the point's draw order: its own canvas sorts it
// against the tables and the other walkers of the room (lower on the screen draws above),
// and among its siblings. A seated figure gives its canvas up and draws with its seat.
//
// Template component "Mover": { "speed": 200, "isOut": false }.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec3.h"
#include "engine/core/Weak.h"

namespace eng {
class Canvas;
}
class PathPoint;
class Table;
class WalkGrid;

class Mover final : public eng::Component {
 public:
  std::vector<PathPoint*> movePath;
  int moveIndex = 0;
  eng::Vec3 targetPos;
  eng::Weak<Table> target;
  std::function<void()> moveEnd;
  std::function<void(bool)> moveAnim;
  eng::Node* rect = nullptr;
  eng::Canvas* canvas = nullptr;
  float speed = 200;
  // Where this walker stands off each way point, in world units: the members of a group
  // walk and queue side by side instead of in one file.
  eng::Vec2 offset;
  bool isOut = false;

  bool IsMove() const { return isMove; }
  // Raises moveAnim.
  void SetIsMove(bool move);
  // Walks on the grid (the door front's when isOut) from the way point nearest the figure
  // to `point`, then runs `action`.
  void MoveToPoint(PathPoint* point, std::function<void()> action);
  // Walks to the table's way point, then on to its service spot, then runs `action`.
  void MoveToServicePoint(Table* table, std::function<void()> action);
  // Stops where the figure stands; the walk's action never runs.
  void Stop();
  // Left: horizontal scale 1; right: −1 (the figures are drawn facing left).
  void SetFace(bool isLeft);

  // The draw order the figure has now; higher draws above the figures beside it.
  int Sort() const { return sort_; }
  void SetSort(int sort);
  // Off: the figure draws in its parent's order (seated at a table); on: by its own sort.
  void SetSorted(bool sorted);
  bool Sorted() const;
  // Draws above the figures of the same order beside it.
  void DrawAbove() { ApplySort(); }

  // The grid this figure walks on now.
  WalkGrid* Grid() const;

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void HeadFor(int index);
  eng::Node* GoalNode(int index) const;
  void ApplySort();
  bool isMove = false;
  bool hasSort_ = false;  // a sort was taken since the figure was made
  int sort_ = -9;
  eng::Weak<eng::Node> goal_;
};
