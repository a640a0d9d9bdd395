/*
 * Turns a set of way points into a cell map and a route search over it. Build fills two views of
 * the same points: the hash map serves lookups by cell, the dense array the search's blocked test.
 * GetPath searches on cells and translates the result back into way points.
 */
#include "sim/paths/WalkGrid.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Node.h"

void WalkGrid::EnsureReady() {
  if (!ready_) Build();
}

void WalkGrid::Rebuild() {
  ready_ = false;
  Build();
}

void WalkGrid::Build() {
  ready_ = true;
  if (pathPoint.empty() && GetNode()) GetNode()->GetComponentsInChildren<PathPoint>(pathPoint, true);
  lo_ = LowerBound();
  hi_ = UpperBound();
  points.clear();
  const int w = hi_.x >= lo_.x ? hi_.x - lo_.x + 1 : 0;
  const int h = hi_.y >= lo_.y ? hi_.y - lo_.y + 1 : 0;
  dense_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), nullptr);
  for (PathPoint* p : pathPoint) {
    if (!p) continue;
    // The first point on a cell wins in both maps; skipping the duplicate keeps them in agreement.
    if (!points.emplace(p->point, p).second) {
      eng::Log::Error("two way points on cell " + std::to_string(p->point.x) + "-" +
                      std::to_string(p->point.y) + " of " + Name());
      continue;
    }
    // A point outside the bounds can still be looked up, but the search never steps on it.
    if (p->point.x >= lo_.x && p->point.x <= hi_.x && p->point.y >= lo_.y && p->point.y <= hi_.y)
      dense_[static_cast<size_t>((p->point.y - lo_.y) * w + (p->point.x - lo_.x))] = p;
  }
  aStar.Init(lo_.x, lo_.y, hi_.x, hi_.y);
  // Rows lie one after another: with lower bound (-1, 0) and w = 7, cell (2, 1) is entry 1 * 7 + 3
  // = 10.
  aStar.IsBarAction = [this, w](int x, int y) {
    // The search only asks for cells inside its bounds.
    return dense_[static_cast<size_t>((y - lo_.y) * w + (x - lo_.x))] == nullptr;
  };
}

PathPoint* WalkGrid::PointAt(GridCell cell) {
  EnsureReady();
  auto it = points.find(cell);
  return it == points.end() ? nullptr : it->second;
}

bool WalkGrid::IsNotMove(int x, int y) { return PointAt({x, y}) == nullptr; }

std::vector<PathPoint*> WalkGrid::GetPath(GridCell cur, GridCell target) {
  EnsureReady();
  std::vector<PathPoint*> path;
  const std::vector<GridCell>& cells = aStar.AStarFindWay(cur, target);
  path.reserve(cells.size());
  for (GridCell c : cells) {
    auto it = points.find(c);
    // A route only ever steps on way points; its start may lie off the grid.
    if (it != points.end()) path.push_back(it->second);
  }
  return path;
}

PathPoint* WalkGrid::GetClosestPoint(eng::Vec3 pos) {
  // The scan needs only the list, not the cell map.
  if (pathPoint.empty()) EnsureReady();
  PathPoint* best = nullptr;
  float bestD = 0.0f;
  for (PathPoint* p : pathPoint) {
    if (!p) continue;
    const eng::Vec3 d = p->WorldPosition() - pos;
    // Squared distances order the points just as real ones would, without a root.
    const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
    if (!best || dist <= bestD) {
      best = p;
      bestD = dist;
    }
  }
  return best;
}
