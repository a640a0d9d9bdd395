// The darts' numbers: what darts cost, which tier a final score pays, where the gauge stands,
// and how a fresh board is sized.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "sidegames/darts/DartRules.h"

namespace {

// The cost is worked out on the clamped number, so 26 asked is kept at 25 and costs 25 * 500 =
// 12500, and a negative number still buys the least, five darts for 2500.
TEST(DartRules, DartsStayWithinFiveToTwentyFiveAndCostFiveHundredEach) {
  struct Case {
    int asked, kept;
    int64_t cost;
  };
  for (const Case c : {Case{4, 5, 2500}, Case{5, 5, 2500}, Case{6, 6, 3000}, Case{25, 25, 12500}, Case{26, 25, 12500},
                       Case{-3, 5, 2500}}) {
    EXPECT_EQ(DartRules::ClampNum(c.asked), c.kept) << c.asked;
    EXPECT_EQ(DartRules::Cost(DartRules::ClampNum(c.asked)), c.cost) << c.asked;
  }
}

TEST(DartRules, TiersAtTheirLimitsAndTheUpgradeGoesToTheNextTier) {
  struct Case {
    int score;
    Currency currency;
    int amount;
    int upgraded;  // tickets after "Upgrade"
  };
  // Scores come in pairs around each limit: 9 still pays 100 coins while 10 pays the first ticket,
  // and 49 pays four tickets while 50 pays five.
  const Case cases[] = {
      {0, Currency::Coin, 100, 1},   {9, Currency::Coin, 100, 1},  {10, Currency::Money, 1, 2},
      {19, Currency::Money, 1, 2},   {20, Currency::Money, 2, 3},  {39, Currency::Money, 3, 4},
      {40, Currency::Money, 4, 5},   {47, Currency::Money, 4, 5},  {49, Currency::Money, 4, 5},
      {50, Currency::Money, 5, 5},   {63, Currency::Money, 5, 5},
  };
  for (const Case& c : cases) {
    const DartRules::Reward r = DartRules::Tier(c.score);
    EXPECT_EQ(r.currency, c.currency) << c.score;
    EXPECT_EQ(r.amount, c.amount) << c.score;
    // The upgrade is a raised score put through the same tier table. Score 39 pays 3 tickets and
    // upgrades to 4, while from 50 up the amount stays at 5.
    const DartRules::Reward up = DartRules::Tier(DartRules::UpgradeScore(c.score));
    EXPECT_EQ(up.currency, Currency::Money) << c.score;
    EXPECT_EQ(up.amount, c.upgraded) << c.score;
  }
}

TEST(DartRules, TheGaugeMovesWithinTheTensAndIsFullFromFifty) {
  // The borders are where the gauge stands at 0, 10, 20, 30, 40 and 50 points. Score 29 is nine
  // tenths of the way from 0.3 to 0.6, so 0.57; at 50 the gauge jumps to 1 instead of stopping at
  // 0.95.
  const DartRules::SliderBorder b{0.0f, 0.1f, 0.3f, 0.6f, 0.8f, 0.95f};
  struct Case {
    int score;
    float rate;
  };
  // Within a ten the gauge moves by real tenths: 7 stands 0.7 of the way from 0 to 0.1.
  for (const Case c : {Case{0, 0.0f}, Case{7, 0.07f}, Case{10, 0.1f}, Case{15, 0.2f}, Case{29, 0.57f},
                       Case{45, 0.875f}, Case{49, 0.935f}, Case{50, 1.0f}, Case{80, 1.0f}})
    EXPECT_NEAR(DartRules::Rate(c.score, b), c.rate, 1e-5) << c.score;
  // Only below 1 is there something to upgrade to.
  EXPECT_LT(DartRules::Rate(49), 1.0f);
  EXPECT_EQ(DartRules::Rate(50), 1.0f);
}

TEST(DartRules, AFreshBoardHasSevenBallonsOfEachSizeInVaryingOrder) {
  // The fixed seed makes each run draw the same boards, so this test can't pass once and fail the
  // next time.
  eng::Random random(7);
  const std::vector<int> first = DartRules::BallonSizes(random);
  ASSERT_EQ(first.size(), 21u);
  for (int size = 1; size <= 3; ++size) EXPECT_EQ(std::count(first.begin(), first.end(), size), 7) << size;
  bool differs = false;
  // The same generator goes on drawing, and one board could equal the first by chance, so up to
  // ten are tried.
  for (int i = 0; i < 10 && !differs; ++i) differs = DartRules::BallonSizes(random) != first;
  EXPECT_TRUE(differs) << "the sizes are placed at random";
  EXPECT_EQ(DartRules::BallonScale(1), 1.0f);
  EXPECT_EQ(DartRules::BallonScale(2), 0.8f);
  EXPECT_EQ(DartRules::BallonScale(3), 0.6f);
}

}  // namespace
