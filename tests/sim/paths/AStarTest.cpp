#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "sim/paths/AStar.h"
#include "tests/sim/paths/LinearScanSearch.h"

namespace {

using ::testing::ElementsAre;

std::string Describe(const std::vector<GridCell>& way) {
  std::string s;
  for (GridCell c : way) s += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
  return s.empty() ? "none" : s;
}

// A walkable map given as rows of text, '#' blocked, top row = highest y.
struct TextGrid {
  std::vector<std::string> rows;
  bool Blocked(int x, int y) const {
    const int r = static_cast<int>(rows.size()) - 1 - y;
    if (r < 0 || r >= static_cast<int>(rows.size()) || x < 0 || x >= static_cast<int>(rows[r].size()))
      return true;
    return rows[r][x] == '#';
  }
};

AStar MakeSearch(const TextGrid& g) {
  AStar a;
  a.Init(0, 0, static_cast<int>(g.rows[0].size()) - 1, static_cast<int>(g.rows.size()) - 1);
  a.IsBarAction = [&g](int x, int y) { return g.Blocked(x, y); };
  return a;
}

TEST(AStarSearch, EqualFGoesToTheNodeOpenedFirst) {
  // From (0,0) to (1,1) both (0,1) and (1,0) are opened with F 20; (0,1) is opened first
  // (neighbour order x-1, y-1, y+1, x+1), so the route goes up first.
  const TextGrid g{{"...", "...", "..."}};
  AStar a = MakeSearch(g);
  EXPECT_THAT(a.AStarFindWay({0, 0}, {1, 1}), ElementsAre(GridCell{0, 0}, GridCell{0, 1}, GridCell{1, 1}));
  // The other way round the first opened of the two is (1,0): down first, then right.
  EXPECT_THAT(a.AStarFindWay({1, 1}, {0, 0}), ElementsAre(GridCell{1, 1}, GridCell{0, 1}, GridCell{0, 0}));
}

TEST(AStarSearch, RoutesAroundCellsWithoutWayPoints) {
  const TextGrid g{{
      "....",
      ".##.",
      ".#..",
      "....",
  }};
  AStar a = MakeSearch(g);
  const auto& way = a.AStarFindWay({0, 1}, {2, 1});
  ASSERT_FALSE(way.empty());
  EXPECT_EQ(way.front(), (GridCell{0, 1}));
  EXPECT_EQ(way.back(), (GridCell{2, 1}));
  for (size_t i = 0; i < way.size(); ++i) {
    EXPECT_FALSE(g.Blocked(way[i].x, way[i].y)) << Describe(way);
    if (i > 0) {
      EXPECT_EQ(std::abs(way[i].x - way[i - 1].x) + std::abs(way[i].y - way[i - 1].y), 1) << Describe(way);
    }
  }
  EXPECT_EQ(way.size(), 5u) << Describe(way);  // down, right, right, up
}

TEST(AStarSearch, ShortRoutesAndNoRoute) {
  const TextGrid g{{"..#.", "..#."}};
  AStar a = MakeSearch(g);
  EXPECT_THAT(a.AStarFindWay({1, 0}, {1, 0}), ElementsAre(GridCell{1, 0}));
  EXPECT_THAT(a.AStarFindWay({0, 0}, {1, 0}), ElementsAre(GridCell{0, 0}, GridCell{1, 0}));
  EXPECT_TRUE(a.AStarFindWay({0, 0}, {3, 1}).empty());  // behind the wall
  EXPECT_TRUE(a.AStarFindWay({0, 0}, {9, 0}).empty());  // outside the bounds
  // The search is reusable after a failed one.
  EXPECT_THAT(a.AStarFindWay({0, 1}, {1, 1}), ElementsAre(GridCell{0, 1}, GridCell{1, 1}));
}

TEST(AStarSearch, GAndH) {
  Point father{2, 2, 30, 0, nullptr};
  Point inLine{3, 2, 0, 0, &father};
  Point diagonal{3, 3, 0, 0, &father};
  Point alone{0, 0, 0, 0, nullptr};
  EXPECT_EQ(AStar::GetG(inLine), 40);
  EXPECT_EQ(AStar::GetG(diagonal), 44);
  EXPECT_EQ(AStar::GetG(alone), 0);
  EXPECT_EQ(AStar::GetH(alone, Point{-3, 4, 0, 0, nullptr}), 70);
}

// The heap form against the linear scan on random grids: same route (or none) for every
// pair of cells asked, including starts off the grid and targets on blocked cells.
TEST(AStarSearch, SameRoutesAsTheLinearScanOnRandomGrids) {
  std::mt19937 rng(20260101);
  int compared = 0, routes = 0;
  for (int grid = 0; grid < 300; ++grid) {
    const int minX = std::uniform_int_distribution<int>(-2, 0)(rng);
    const int minY = std::uniform_int_distribution<int>(-1, 1)(rng);
    const int w = std::uniform_int_distribution<int>(1, 16)(rng);
    const int h = std::uniform_int_distribution<int>(1, 10)(rng);
    const double density = std::uniform_real_distribution<double>(0.3, 1.0)(rng);
    std::set<std::pair<int, int>> walk;
    for (int x = minX; x < minX + w; ++x)
      for (int y = minY; y < minY + h; ++y)
        if (std::bernoulli_distribution(density)(rng)) walk.insert({x, y});
    auto blocked = [&walk](int x, int y) { return walk.count({x, y}) == 0; };
    AStar fast;
    fast.Init(minX, minY, minX + w - 1, minY + h - 1);
    fast.IsBarAction = blocked;
    test::LinearScanSearch ref(minX, minY, minX + w - 1, minY + h - 1, blocked);
    std::uniform_int_distribution<int> rx(minX - 1, minX + w), ry(minY - 1, minY + h);
    const std::vector<std::pair<int, int>> cells(walk.begin(), walk.end());
    // Mostly walkable cells; now and then any cell around the bounds.
    auto pick = [&]() -> GridCell {
      if (cells.empty() || std::bernoulli_distribution(0.15)(rng)) return {rx(rng), ry(rng)};
      const auto& c = cells[std::uniform_int_distribution<size_t>(0, cells.size() - 1)(rng)];
      return {c.first, c.second};
    };
    for (int q = 0; q < 25; ++q) {
      const GridCell s = pick(), t = pick();
      const std::vector<GridCell> expected = ref.Find(s, t);
      const std::vector<GridCell> got = fast.AStarFindWay(s, t);
      ASSERT_EQ(Describe(got), Describe(expected))
          << "grid " << grid << " from " << s.x << "," << s.y << " to " << t.x << "," << t.y;
      ++compared;
      routes += expected.size() > 2;
    }
  }
  // The random grids must actually exercise long routes, not only trivial answers.
  EXPECT_GT(routes, compared / 5);
}

}  // namespace
