/*
 * Checks the random source by its bounds, its spread and its repeatability. The seeds are fixed,
 * so the statistical checks give the same result on each run. Besides separate Random objects
 * there is a shared process source and a set of named ones, both started by the static Seed, which
 * a test therefore calls before comparing their draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "engine/base/Random.h"

namespace {

using eng::Random;

TEST(Random, IntRangeIncludesLowerAndNeverTheUpperBound) {
  Random r(42);
  constexpr int kDraws = 120'000;
  std::array<int, 6> seen{};
  for (int i = 0; i < kDraws; ++i) {
    int v = r.Range(0, 6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    ++seen[static_cast<size_t>(v)];
  }
  for (int count : seen) {  // uniform: each face near 20 000
    // 120,000 draws over 6 values give 20,000 each, and 10 percent either way allows 18,000 to
    // 22,000.
    EXPECT_GT(count, kDraws / 6 * 9 / 10);
    EXPECT_LT(count, kDraws / 6 * 11 / 10);
  }
  struct Case {
    int min, max;
  };
  // The span from INT_MIN to INT_MAX does not fit in an int, so computing it with int arithmetic
  // would overflow. The last two ranges hold a single value.
  for (Case c : {Case{-3, 2}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}, Case{7, 8}}) {
    for (int i = 0; i < 10'000; ++i) {
      int v = r.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
    }
  }
  EXPECT_EQ(r.Range(5, 5), 5);  // an empty range gives its lower bound
  EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(Random, FloatRangeStaysInsideAndReachesBothEnds) {
  Random r(7);
  // Each minimum starts high and each maximum low, so only real draws can bring them to the ends.
  float lo = 2, hi = 1, vlo = 2, vhi = -1;
  for (int i = 0; i < 200'000; ++i) {
    float v = r.Range(1.0f, 2.0f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LE(v, 2.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    float u = r.Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    vlo = std::min(vlo, u);
    vhi = std::max(vhi, u);
  }
  EXPECT_LT(lo, 1.0001f);
  EXPECT_GT(hi, 1.9999f);
  EXPECT_LT(vlo, 0.0001f);
  EXPECT_GT(vhi, 0.9999f);
  EXPECT_EQ(r.Range(3.5f, 3.5f), 3.5f);
}

TEST(Random, SeedsRepeatTheirSequence) {
  Random a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int va = a.Range(0, 1'000'000);
    EXPECT_EQ(va, b.Range(0, 1'000'000));
    // Two seeds may agree on single draws, so one difference among the hundred is enough.
    differs |= va != c.Range(0, 1'000'000);
  }
  EXPECT_TRUE(differs);

  Random::Seed(99);
  int first = Random::Inst().Range(0, 1'000'000);
  Random::Seed(99);
  EXPECT_EQ(Random::Inst().Range(0, 1'000'000), first);
}

// A named source gives the same sequence for a seed however many draws the process source
// makes in between, differs from the process source and from other names, and follows Seed.
TEST(Random, ANamedSourceKeepsItsSequenceWhateverTheOthersDraw) {
  // Reseeds first, so each call starts from the same state and differs only in the extra draws
  // from the process source.
  auto draws = [](int othersBetween) {
    Random::Seed(7);
    std::vector<uint64_t> got;
    for (int i = 0; i < 20; ++i) {
      got.push_back(Random::Named("a").Next());
      for (int k = 0; k < othersBetween; ++k) Random::Inst().Next();
    }
    return got;
  };
  const std::vector<uint64_t> quiet = draws(0);
  EXPECT_EQ(draws(3), quiet);
  Random::Seed(7);
  EXPECT_NE(Random::Inst().Next(), quiet[0]);
  EXPECT_NE(Random::Named("b").Next(), quiet[0]);
  Random::Seed(8);
  EXPECT_NE(Random::Named("a").Next(), quiet[0]);
}

}  // namespace
