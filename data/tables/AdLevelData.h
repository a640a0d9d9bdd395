#pragma once

// Coins of the ad reward for one restaurant level number.
struct AdLevelData {
  int id = 0;
  int coinNum = 0;
};
