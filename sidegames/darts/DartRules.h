#pragma once
// The numbers of the balloon darts: the price of darts, the balloon sizes of a fresh board,
// the reward tier of a final score and where the result gauge stands for it.
#include <array>
#include <cstdint>
#include <vector>

#include "data/common/GameEnums.h"

namespace eng {
class Random;
}

namespace DartRules {

constexpr int kDartPrice = 500;
constexpr int kMinDarts = 5;
constexpr int kMaxDarts = 25;  // also what the dart counter shows as the most
constexpr int kReviveDarts = 5;
constexpr int kBallonCount = 21;
constexpr int kTopScore = 50;  // from here on the top tier pays, and the gauge is full

// Gauge positions of the scores 0, 10, 20, 30, 40 and 50.
using SliderBorder = std::array<float, 6>;
constexpr SliderBorder kSliderBorder{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

struct Reward {
  Currency currency;
  int amount;
};

// Darts bought, kept within 5..25.
int ClampNum(int num);
// Coins for `num` darts.
int64_t Cost(int num);
// Below 10: 100 coins; then one food ticket per full ten, five at most.
Reward Tier(int score);
// The gauge's target for a score: 1 from 50 on, else between the positions of its tens.
float Rate(int score, const SliderBorder& border = kSliderBorder);
// The score the "Upgrade" video pays for: the start of the next ten.
int UpgradeScore(int score);
// Balloon scale by size: 1 → 1.0, 2 → 0.8, 3 → 0.6.
float BallonScale(int size);
// The sizes of a fresh board: seven each of 1, 2 and 3, each put at a random place of the
// growing list.
std::vector<int> BallonSizes(eng::Random& random);

}  // namespace DartRules
