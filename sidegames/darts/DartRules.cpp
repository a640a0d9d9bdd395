/*
 * Holds the arithmetic of the darts game as functions without state of their own; the one outside
 * influence is the random source passed to BallonSizes. Scores are handled in steps of ten by the
 * reward, the gauge and the upgrade alike.
 */
#include "sidegames/darts/DartRules.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace DartRules {

int ClampNum(int num) { return std::clamp(num, kMinDarts, kMaxDarts); }

// Widened before the multiplication, so the product is formed in 64 bits.
int64_t Cost(int num) { return static_cast<int64_t>(num) * kDartPrice; }

Reward Tier(int score) {
  if (score < 10) return {Currency::Coin, 100};
  // 35 gives 3, and 72 is held at 5.
  return {Currency::Money, std::min(score / 10, 5)};
}

float Rate(int score, const SliderBorder& border) {
  if (score >= kTopScore) return 1.0f;
  if (score <= 0) return border[0];
  const size_t i = static_cast<size_t>(score / 10);
  // Real division: a score of 7 stands 0.7 of the way to the next ten.
  const float within = static_cast<float>(score % 10) / 10.0f;
  // A score of 27 gives 0.4 + 0.7 * 0.2 = 0.54. Scores of 50 and more have returned above, so i +
  // 1 stays within the six positions.
  return border[i] + within * (border[i + 1] - border[i]);
}

// A full ten moves on too: 23 becomes 30, and 30 becomes 40.
int UpgradeScore(int score) { return score + (10 - score % 10); }

float BallonScale(int size) {
  switch (size) {
    case 2:
      return 0.8f;
    case 3:
      return 0.6f;
    default:
      return 1.0f;
  }
}

std::vector<int> BallonSizes(eng::Random& random) {
  std::vector<int> sizes;
  sizes.reserve(kBallonCount);
  for (int round = 0; round < kBallonCount / 3; ++round)
    for (int size = 1; size <= 3; ++size) {
      // Relies on Range leaving out its upper end: for an empty list the index must be 0.
      const int at = random.Range(0, static_cast<int>(sizes.size()) + 1);
      sizes.insert(sizes.begin() + at, size);
    }
  return sizes;
}

}  // namespace DartRules
