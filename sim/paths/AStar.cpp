/*
 * Finds a route between two cells and reuses its buffers from one search to the next. Init has to
 * come first, as it sets the bounds and sizes the per-cell arrays. AStarFindWay then marks cells
 * with the current search number, so marks of earlier searches lapse without being cleared. The
 * result is kept in way, and the returned reference shows the next route once another search runs.
 */
#include "sim/paths/AStar.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Min-heap on (F, opening order).
bool Later(const auto& a, const auto& b) { return a.f != b.f ? a.f > b.f : a.order > b.order; }
}  // namespace

void AStar::Init(int _startX, int _startY, int _endX, int _endY) {
  startX = _startX;
  startY = _startY;
  endX = _endX;
  endY = _endY;
  // Bounds are inclusive, so -1 to 5 is 7 columns; reversed bounds give 0 and no cells.
  width_ = std::max(0, endX - startX + 1);
  height_ = std::max(0, endY - startY + 1);
  const size_t cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  nodeOf_.assign(cells, -1);
  seen_.assign(cells, 0);
  closed_.assign(cells, 0);
  search_ = 0;
}

int AStar::GetG(const Point& p) {
  if (!p.fatherPoint) return 0;
  const bool inLine = p.x == p.fatherPoint->x || p.y == p.fatherPoint->y;
  return p.fatherPoint->G + (inLine ? 10 : 14);
}

int AStar::GetH(const Point& p, const Point& targetPoint) {
  return 10 * (std::abs(p.x - targetPoint.x) + std::abs(p.y - targetPoint.y));
}

void AStar::PushOpen(int node) {
  open_.push_back({nodes_[node].GetF(), order_[node], node});
  std::push_heap(open_.begin(), open_.end(),
                 [](const OpenEntry& a, const OpenEntry& b) { return Later(a, b); });
}

const std::vector<GridCell>& AStar::AStarFindWay(GridCell starPoint, GridCell targetPoint) {
  way.clear();
  // Answered before any blocked test, so even a blocked cell yields its one-cell route.
  if (starPoint == targetPoint) {
    way.push_back(starPoint);
    return way;
  }
  if (++search_ == 0) {  // stamp wrapped: forget every old mark
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    search_ = 1;
  }
  const size_t cells = nodeOf_.size();
  nodes_.clear();
  // Each cell inside the bounds gets at most one node; the extra one is for a start outside them.
  // Growing past this would move the nodes that current and fatherPoint point to.
  nodes_.reserve(cells + 1);
  order_.clear();
  open_.clear();
  const auto heapLater = [](const OpenEntry& a, const OpenEntry& b) { return Later(a, b); };

  const Point target{targetPoint.x, targetPoint.y, 0, 0, nullptr};
  nodes_.push_back({starPoint.x, starPoint.y, 0, 0, nullptr});
  order_.push_back(0);
  int opened = 1;
  if (InBounds(starPoint.x, starPoint.y)) {
    const int c = CellIndex(starPoint.x, starPoint.y);
    seen_[c] = search_;
    nodeOf_[c] = 0;
  }
  PushOpen(0);

  static constexpr int kDx[4] = {-1, 0, 0, 1};
  static constexpr int kDy[4] = {0, -1, 1, 0};
  int found = -1;
  while (found < 0) {
    // Smallest F, first opened on a tie; entries left behind by a re-fathering or a
    // closing are stale and skipped.
    int cur = -1;
    while (!open_.empty()) {
      std::pop_heap(open_.begin(), open_.end(), heapLater);
      const OpenEntry e = open_.back();
      open_.pop_back();
      const Point& n = nodes_[e.node];
      // A start outside the bounds has no cell mark; it is opened once and never again.
      const bool closed = InBounds(n.x, n.y) && closed_[CellIndex(n.x, n.y)] == search_;
      if (!closed && n.GetF() == e.f) {
        cur = e.node;
        break;
      }
    }
    if (cur < 0) return way;  // no route
    Point* current = &nodes_[cur];
    if (InBounds(current->x, current->y)) closed_[CellIndex(current->x, current->y)] = search_;

    for (int k = 0; k < 4; ++k) {
      const int nx = current->x + kDx[k];
      const int ny = current->y + kDy[k];
      // Must precede the blocked test, because the walk grid's callback indexes its dense map
      // without a check of its own.
      if (!InBounds(nx, ny)) continue;
      if (IsBarAction && IsBarAction(nx, ny)) continue;
      const int c = CellIndex(nx, ny);
      if (seen_[c] == search_) {
        if (closed_[c] == search_) continue;
        Point& open = nodes_[nodeOf_[c]];
        // Strictly smaller, so at equal cost the first father stays. The cheaper node is pushed a
        // second time with its old opening order; its earlier entry no longer matches GetF and is
        // dropped when popped.
        if (current->G + 10 < open.G) {
          open.fatherPoint = current;
          open.G = current->G + 10;
          PushOpen(nodeOf_[c]);
        }
        continue;
      }
      const int idx = static_cast<int>(nodes_.size());
      nodes_.push_back({nx, ny, 0, 0, current});
      Point& p = nodes_.back();
      p.G = GetG(p);
      p.H = GetH(p, target);
      order_.push_back(opened++);
      seen_[c] = search_;
      nodeOf_[c] = idx;
      PushOpen(idx);
      // A blocked target never gets here: the open list runs dry and the empty route is returned.
      if (nx == targetPoint.x && ny == targetPoint.y) found = idx;
    }
  }

  // Fathers lead from the target back to the start, hence the reversal.
  for (const Point* p = &nodes_[found]; p; p = p->fatherPoint) way.push_back({p->x, p->y});
  std::reverse(way.begin(), way.end());
  nodes_.clear();
  open_.clear();
  return way;
}
