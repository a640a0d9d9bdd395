#pragma once
// The numbers of the maze: the price of balls, the score bands and where the result gauge
// stands for a score.
#include <cstdint>
#include <vector>

#include "data/common/GameEnums.h"

namespace MazeRules {

constexpr int kBallPrice = 10000;
constexpr int kMinBalls = 1;
constexpr int MaxBallNum = 2;
constexpr int kStarScore = 40;
constexpr int kBandZeroCoins = 5000;

struct Reward {
  Currency currency;
  int amount;  // 0: nothing is paid
};

// Balls bought, kept within 1..2.
int ClampNum(int num);
// Coins for `num` balls.
int64_t Cost(int num);

// Band limits (ascending, the first 0) and the gauge position of each limit.
struct Bands {
  std::vector<int> scoreBorder;
  std::vector<float> sliderBorder;

  // The first band i with s == limit i or s < limit i + 1; scores past the last limit fall
  // in the last band.
  int Band(int score) const;
  // The gauge's target: 1 from the last limit on, else along the band. Two equal limits
  // make an empty band: its start is the target.
  float Rate(int score) const;
  // Band 0 pays 5000 coins, band i ≥ 1 pays i food tickets; a score of 0 pays nothing.
  static Reward Pay(int band, int score);
  // The lower limit of the band after the score's (the last limit at the top).
  int NextLimit(int score) const;
  // "Upgrade" is offered while it would raise something: below the top and above 0.
  bool CanUpgrade(int score) const { return score > 0 && Rate(score) < 1.0f; }
};

// The game's bands for a maze of `stars` stars: five equal bands up to every star.
Bands BandsFor(int stars);

}  // namespace MazeRules
