// The maze's numbers (ball prices, bands, the gauge) and the maze itself: a real maze, one
// way through it, every star reachable from the start, walls where the cells say.
#include <gtest/gtest.h>

#include <algorithm>

#include "sidegames/maze/MazeLayout.h"
#include "sidegames/maze/MazeRules.h"

namespace {

TEST(MazeRules, BallsStayWithinOneToTwoAndCostTenThousandEach) {
  struct Case {
    int asked, kept;
    int64_t cost;
  };
  for (const Case c : {Case{0, 1, 10000}, Case{1, 1, 10000}, Case{2, 2, 20000}, Case{3, 2, 20000}})
    EXPECT_EQ(MazeRules::Cost(MazeRules::ClampNum(c.asked)), c.cost) << c.asked;
}

TEST(MazeRules, AScoreOnALimitStartsItsBandAndEveryBandPays) {
  const MazeRules::Bands bands = MazeRules::BandsFor(10);  // limits 0, 80, 160, 240, 320, 400
  ASSERT_EQ(bands.scoreBorder, (std::vector<int>{0, 80, 160, 240, 320, 400}));
  struct Case {
    int score, band;
    Currency currency;
    int amount;
    float rate;
  };
  const Case cases[] = {
      {0, 0, Currency::Coin, 0, 0.0f},       {40, 0, Currency::Coin, 5000, 0.1f},  {79, 0, Currency::Coin, 5000, 0.1975f},
      {80, 1, Currency::Money, 1, 0.2f},     {120, 1, Currency::Money, 1, 0.3f},  {320, 4, Currency::Money, 4, 0.8f},
      {360, 4, Currency::Money, 4, 0.9f},    {400, 5, Currency::Money, 5, 1.0f},  {480, 5, Currency::Money, 5, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bands.Band(c.score), c.band) << c.score;
    const MazeRules::Reward r = MazeRules::Bands::Pay(bands.Band(c.score), c.score);
    EXPECT_EQ(r.currency, c.currency) << c.score;
    EXPECT_EQ(r.amount, c.amount) << c.score;
    EXPECT_NEAR(bands.Rate(c.score), c.rate, 1e-5) << c.score;
  }
  // "Upgrade" pays the next band and is not offered at 0 (it would pay nothing) nor at the top.
  EXPECT_EQ(bands.NextLimit(120), 160);
  EXPECT_EQ(MazeRules::Bands::Pay(bands.Band(120) + 1, 120).amount, 2);
  EXPECT_FALSE(bands.CanUpgrade(0));
  EXPECT_TRUE(bands.CanUpgrade(40));
  EXPECT_TRUE(bands.CanUpgrade(399));
  EXPECT_FALSE(bands.CanUpgrade(400));
}

TEST(MazeRules, EqualLimitsAndScoresPastTheLastLimitAreSafe) {
  MazeRules::Bands b;
  b.scoreBorder = {0, 80, 80, 200};
  b.sliderBorder = {0.0f, 0.4f, 0.6f, 1.0f};
  EXPECT_EQ(b.Band(80), 1) << "on a limit shared by two bands: the first of them";
  EXPECT_NEAR(b.Rate(80), 0.4f, 1e-6) << "an empty band divides by nothing";
  EXPECT_NEAR(b.Rate(140), 0.8f, 1e-6);
  EXPECT_EQ(b.Band(250), 3) << "past the last limit: the last band, nothing read past the end";
  EXPECT_EQ(b.Rate(250), 1.0f);
  b.scoreBorder = {0, 0, 0};
  b.sliderBorder = {0.0f, 0.5f, 1.0f};
  EXPECT_EQ(b.Band(0), 0);
  EXPECT_EQ(b.Rate(0), 1.0f);
}

using Cell = MazeLayout::Cell;

TEST(MazeLayout, EveryStarCanBeReachedFromTheStartByWalkingTheFreeCells) {
  const MazeLayout& m = MazeLayout::Standard();
  EXPECT_EQ(m.Width(), 3380.0f);
  const std::vector<int> dist = m.Distances(m.start);
  ASSERT_EQ(m.stars.size(), size_t(MazeLayout::kRouteStars + MazeLayout::kBranchStars));
  for (const Cell& s : m.stars) EXPECT_GT(dist[static_cast<size_t>(m.Index(s))], 0) << s.c << "," << s.r;
  EXPECT_EQ(m.stars.back(), m.goal) << "the last star is the goal";
  EXPECT_EQ(m.goal.c, m.cols - 1) << "the goal is at the far end";
  // A real maze: every cell reachable, and exactly one way between any two (a tree: as many
  // passages as cells less one).
  EXPECT_TRUE(std::all_of(dist.begin(), dist.end(), [](int d) { return d >= 0; }));
  int passages = 0;
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c)
      passages += m.Open({c, r}, MazeLayout::East) + m.Open({c, r}, MazeLayout::South);
  EXPECT_EQ(passages, m.cols * m.rows - 1);
  // The route walks open passages from the start to the goal, long enough for a minute.
  ASSERT_GE(m.route.size(), 80u);
  EXPECT_LE(m.route.size(), 130u);
  EXPECT_EQ(m.route.front(), m.start);
  EXPECT_EQ(m.route.back(), m.goal);
  for (size_t i = 1; i < m.route.size(); ++i) {
    const Cell a = m.route[i - 1], b = m.route[i];
    bool linked = false;
    for (auto d : {MazeLayout::East, MazeLayout::South, MazeLayout::West, MazeLayout::North})
      linked = linked || (m.Open(a, d) && MazeLayout::Step(a, d) == b);
    EXPECT_TRUE(linked) << "route step " << i;
  }
  // Stars off the route lie in side passages; safe points lie on the route, the first at the start.
  const auto onRoute = [&](Cell c) { return std::find(m.route.begin(), m.route.end(), c) != m.route.end(); };
  EXPECT_EQ(std::count_if(m.stars.begin(), m.stars.end(), onRoute), MazeLayout::kRouteStars);
  ASSERT_FALSE(m.safePoints.empty());
  EXPECT_EQ(m.safePoints.front(), m.start);
  EXPECT_TRUE(std::all_of(m.safePoints.begin(), m.safePoints.end(), onRoute));
}

TEST(MazeLayout, WallBoxesCloseExactlyThePassagesTheCellsClose) {
  const MazeLayout& m = MazeLayout::Standard();
  const std::vector<eng::Rect> boxes = m.WallBoxes();
  const auto walled = [&](eng::Vec2 p) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const eng::Rect& r) { return r.Contains(p); });
  };
  for (int r = 0; r < m.rows; ++r)
    for (int c = 0; c < m.cols; ++c) {
      const Cell a{c, r};
      EXPECT_FALSE(walled(m.Center(a))) << c << "," << r;
      for (auto d : {MazeLayout::East, MazeLayout::South, MazeLayout::West, MazeLayout::North}) {
        const Cell b = MazeLayout::Step(a, d);
        // The middle of the side between the two cells (the outer edge when b lies outside).
        const eng::Vec2 ca = m.Center(a);
        const eng::Vec2 side{ca.x + (b.c - a.c) * m.cell * 0.5f, ca.y - (b.r - a.r) * m.cell * 0.5f};
        EXPECT_EQ(walled(side), !m.Open(a, d)) << c << "," << r << " dir " << d;
      }
    }
}

}  // namespace
