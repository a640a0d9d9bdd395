#include "sidegames/maze/MazeLayout.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace {

// The carving's own generator: the maze must never change with the game's random draws.
class MazeLcg {
 public:
  explicit MazeLcg(uint32_t seed) : state_(seed ? seed : 1u) {}
  int Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<uint32_t>(n));
  }

 private:
  uint32_t state_;
};

// Picked so the route runs long (a careful player needs about a minute) and the side
// passages are deep enough to hide stars.
constexpr uint32_t kStandardSeed = 20260311u;

}  // namespace

const MazeLayout& MazeLayout::Standard() {
  static const MazeLayout maze = Carve(kStandardSeed);
  return maze;
}

MazeLayout::Cell MazeLayout::Step(Cell a, Dir d) {
  switch (d) {
    case East:
      return {a.c + 1, a.r};
    case West:
      return {a.c - 1, a.r};
    case South:
      return {a.c, a.r + 1};
    default:
      return {a.c, a.r - 1};
  }
}

bool MazeLayout::Wall(Cell a, Dir d) const {
  const Cell b = Step(a, d);
  if (!Inside(a) || !Inside(b)) return true;
  switch (d) {
    case East:
      return walls_[static_cast<size_t>(Index(a))] & 1;
    case South:
      return walls_[static_cast<size_t>(Index(a))] & 2;
    case West:
      return walls_[static_cast<size_t>(Index(b))] & 1;
    default:
      return walls_[static_cast<size_t>(Index(b))] & 2;
  }
}

void MazeLayout::Clear(Cell a, Dir d) {
  const Cell b = Step(a, d);
  switch (d) {
    case East:
      walls_[static_cast<size_t>(Index(a))] &= static_cast<uint8_t>(~1u);
      break;
    case South:
      walls_[static_cast<size_t>(Index(a))] &= static_cast<uint8_t>(~2u);
      break;
    case West:
      walls_[static_cast<size_t>(Index(b))] &= static_cast<uint8_t>(~1u);
      break;
    case North:
      walls_[static_cast<size_t>(Index(b))] &= static_cast<uint8_t>(~2u);
      break;
  }
}

bool MazeLayout::Open(Cell a, Dir d) const { return !Wall(a, d); }

eng::Vec2 MazeLayout::Center(Cell a) const {
  return {(static_cast<float>(a.c) + 0.5f) * cell, (static_cast<float>(rows) * 0.5f - static_cast<float>(a.r) - 0.5f) * cell};
}

MazeLayout MazeLayout::Carve(uint32_t seed) {
  MazeLayout m;
  m.walls_.assign(static_cast<size_t>(m.cols * m.rows), 3);
  m.start = {0, m.rows / 2};
  // Depth-first carving from the start: one way between any two cells.
  MazeLcg lcg(seed);
  std::vector<bool> seen(m.walls_.size(), false);
  std::vector<Cell> stack{m.start};
  seen[static_cast<size_t>(m.Index(m.start))] = true;
  while (!stack.empty()) {
    const Cell at = stack.back();
    Dir options[4];
    int n = 0;
    for (Dir d : {East, South, West, North}) {
      const Cell b = Step(at, d);
      if (m.Inside(b) && !seen[static_cast<size_t>(m.Index(b))]) options[n++] = d;
    }
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const Dir d = options[lcg.Below(n)];
    m.Clear(at, d);
    const Cell b = Step(at, d);
    seen[static_cast<size_t>(m.Index(b))] = true;
    stack.push_back(b);
  }
  // The goal: the cell of the last column farthest from the start.
  const std::vector<int> dist = m.Distances(m.start);
  m.goal = {m.cols - 1, 0};
  for (int r = 0; r < m.rows; ++r)
    if (dist[static_cast<size_t>(m.Index({m.cols - 1, r}))] > dist[static_cast<size_t>(m.Index(m.goal))])
      m.goal = {m.cols - 1, r};
  // The route, walked back from the goal down the distances.
  m.route.push_back(m.goal);
  while (!(m.route.back() == m.start)) {
    const Cell at = m.route.back();
    for (Dir d : {East, South, West, North})
      if (m.Open(at, d) && dist[static_cast<size_t>(m.Index(Step(at, d)))] == dist[static_cast<size_t>(m.Index(at))] - 1) {
        m.route.push_back(Step(at, d));
        break;
      }
  }
  std::reverse(m.route.begin(), m.route.end());
  m.PlaceStarsAndSafePoints();
  return m;
}

std::vector<int> MazeLayout::Distances(Cell from) const {
  std::vector<int> dist(static_cast<size_t>(cols * rows), -1);
  if (!Inside(from)) return dist;
  std::deque<Cell> open{from};
  dist[static_cast<size_t>(Index(from))] = 0;
  while (!open.empty()) {
    const Cell at = open.front();
    open.pop_front();
    for (Dir d : {East, South, West, North}) {
      if (!Open(at, d)) continue;
      const Cell b = Step(at, d);
      int& db = dist[static_cast<size_t>(Index(b))];
      if (db >= 0) continue;
      db = dist[static_cast<size_t>(Index(at))] + 1;
      open.push_back(b);
    }
  }
  return dist;
}

void MazeLayout::PlaceStarsAndSafePoints() {
  const int length = static_cast<int>(route.size());
  // Each cell's place on the route, and for the others the route cell their passage
  // leaves from, the cell where it does, and how deep they lie.
  std::vector<int> onRoute(walls_.size(), -1);
  for (int i = 0; i < length; ++i) onRoute[static_cast<size_t>(Index(route[static_cast<size_t>(i)]))] = i;
  std::vector<int> attach(walls_.size(), -1), branch(walls_.size(), -1), depth(walls_.size(), -1);
  std::deque<Cell> open;
  for (const Cell& c : route) {
    depth[static_cast<size_t>(Index(c))] = 0;
    attach[static_cast<size_t>(Index(c))] = onRoute[static_cast<size_t>(Index(c))];
    open.push_back(c);
  }
  while (!open.empty()) {
    const Cell at = open.front();
    open.pop_front();
    const size_t ia = static_cast<size_t>(Index(at));
    for (Dir d : {East, South, West, North}) {
      if (!Open(at, d)) continue;
      const Cell b = Step(at, d);
      const size_t ib = static_cast<size_t>(Index(b));
      if (depth[ib] >= 0) continue;
      depth[ib] = depth[ia] + 1;
      attach[ib] = attach[ia];
      branch[ib] = depth[ia] == 0 ? static_cast<int>(ib) : branch[ia];
      open.push_back(b);
    }
  }
  // Stars: some along the route, the last on the goal; the others at the far ends of the
  // deepest side passages (one per passage), left from before the goal.
  std::vector<std::pair<double, Cell>> keyed;
  for (int k = 1; k <= kRouteStars; ++k) {
    const int i = (length - 1) * k / kRouteStars;
    keyed.push_back({static_cast<double>(i), route[static_cast<size_t>(i)]});
  }
  std::vector<int> branchesTaken;
  for (int s = 0; s < kBranchStars; ++s) {
    int best = -1;
    for (int i = 0; i < cols * rows; ++i) {
      const size_t ii = static_cast<size_t>(i);
      if (depth[ii] <= 0 || attach[ii] <= 0 || attach[ii] >= length - 1) continue;
      if (std::find(branchesTaken.begin(), branchesTaken.end(), branch[ii]) != branchesTaken.end()) continue;
      if (best < 0 || depth[ii] > depth[static_cast<size_t>(best)]) best = i;
    }
    if (best < 0) break;
    branchesTaken.push_back(branch[static_cast<size_t>(best)]);
    keyed.push_back({attach[static_cast<size_t>(best)] + 0.5, Cell{best % cols, best / cols}});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  stars.clear();
  for (const auto& [key, c] : keyed) stars.push_back(c);
  // Safe points: the start, then every eighth cell of the route before the goal.
  safePoints.clear();
  for (int i = 0; i < length - 1; i += 8) safePoints.push_back(route[static_cast<size_t>(i)]);
}

std::vector<eng::Rect> MazeLayout::WallBoxes() const {
  std::vector<eng::Rect> boxes;
  const float half = kWall * 0.5f;
  const float top = static_cast<float>(rows) * 0.5f * cell;
  // Horizontal lines, from the top edge (line 0) down to the bottom edge (line rows).
  for (int j = 0; j <= rows; ++j) {
    const float y = top - static_cast<float>(j) * cell;
    int runStart = -1;
    for (int c = 0; c <= cols; ++c) {
      const bool wall = c < cols && (j == 0 || j == rows || Wall({c, j - 1}, South));
      if (wall && runStart < 0) runStart = c;
      if (!wall && runStart >= 0) {
        boxes.push_back({static_cast<float>(runStart) * cell - half, y - half,
                         static_cast<float>(c - runStart) * cell + kWall, kWall});
        runStart = -1;
      }
    }
  }
  // Vertical lines, from the left edge (line 0) to the right edge (line cols).
  for (int i = 0; i <= cols; ++i) {
    const float x = static_cast<float>(i) * cell;
    int runStart = -1;
    for (int r = 0; r <= rows; ++r) {
      const bool wall = r < rows && (i == 0 || i == cols || Wall({i - 1, r}, East));
      if (wall && runStart < 0) runStart = r;
      if (!wall && runStart >= 0) {
        const float runTop = top - static_cast<float>(runStart) * cell;
        const float runBottom = top - static_cast<float>(r) * cell;
        boxes.push_back({x - half, runBottom - half, kWall, runTop - runBottom + kWall});
        runStart = -1;
      }
    }
  }
  return boxes;
}
