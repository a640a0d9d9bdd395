#pragma once
#include <string>
#include <vector>

// One star level; row index = level index.
struct RestaurantData {
  int level = 0;
  std::string name;
  std::string icon;
  float account = 0;  // income rate, shown as value x 100 %
  int offline = 0;    // hours away that still earn
  int facilityScore = 0;
  int serveScore = 0;
  int foodScore = 0;
  int coin = 0;  // carried in the row, not read by game logic
  int food = 0;  // carried in the row, not read by game logic
  float rubishRate = 0;
  int rubishCost = 0;
  std::vector<float> seedRate;  // weight per crop kind
  float offlineAward = 0;       // carried in the row, not read by game logic
};
