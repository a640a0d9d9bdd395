/*
 * Prices the balls and turns a score into a band, a gauge position and a payment. BandsFor lays
 * out the limits; Rate and NextLimit both find the score's band first and work on from there,
 * while Pay takes a band that has already been found.
 */
#include "sidegames/maze/MazeRules.h"

#include <algorithm>

namespace MazeRules {

int ClampNum(int num) { return std::clamp(num, kMinBalls, MaxBallNum); }

int64_t Cost(int num) { return static_cast<int64_t>(num) * kBallPrice; }

int Bands::Band(int score) const {
  const int n = static_cast<int>(scoreBorder.size());
  if (n == 0) return 0;
  // The equality test matters when two limits are equal: with 0, 80, 80, 160 a score of 80 stops
  // at band 1, where the "less than" test alone would give 2.
  for (int i = 0; i + 1 < n; ++i)
    if (score == scoreBorder[static_cast<size_t>(i)] || score < scoreBorder[static_cast<size_t>(i) + 1]) return i;
  return n - 1;  // on or past the last limit (never read past the end)
}

float Bands::Rate(int score) const {
  if (scoreBorder.empty() || sliderBorder.size() < scoreBorder.size()) return 0.0f;
  if (score >= scoreBorder.back()) return 1.0f;
  const size_t i = static_cast<size_t>(Band(score));
  const int low = scoreBorder[i];
  const int high = scoreBorder[i + 1];
  if (high <= low) return sliderBorder[i];
  // With ten stars the limits are 80 apart, so a score of 100 is 0.25 into band 1 and the gauge
  // stands at 0.2 + 0.25 * 0.2 = 0.25.
  const float within = static_cast<float>(score - low) / static_cast<float>(high - low);
  return sliderBorder[i] + within * (sliderBorder[i + 1] - sliderBorder[i]);
}

Reward Bands::Pay(int band, int score) {
  // The score is tested before the band, since a score of 0 also falls in band 0 and would collect
  // its coins.
  if (score <= 0) return {Currency::Coin, 0};
  if (band <= 0) return {Currency::Coin, kBandZeroCoins};
  return {Currency::Money, band};
}

int Bands::NextLimit(int score) const {
  if (scoreBorder.empty()) return 0;
  const size_t next = static_cast<size_t>(Band(score)) + 1;
  return next < scoreBorder.size() ? scoreBorder[next] : scoreBorder.back();
}

Bands BandsFor(int stars) {
  Bands b;
  // Counting at least one star keeps the limits apart even for an empty maze: 0, 8, 16, 24, 32,
  // 40.
  const int top = std::max(stars, 1) * kStarScore;
  for (int i = 0; i <= 5; ++i) {
    b.scoreBorder.push_back(top * i / 5);
    b.sliderBorder.push_back(static_cast<float>(i) / 5.0f);
  }
  return b;
}

}  // namespace MazeRules
