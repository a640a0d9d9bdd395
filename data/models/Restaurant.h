#pragma once
// The restaurant's star level and what the next one demands.
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/RestaurantData.h"
#include "data/tables/TableEnums.h"

class Restaurant : public Modle {
 public:
  using ConditionType = ::ConditionType;

  std::vector<RestaurantData> data;  // index = level
  int level = 0;                     // stored under "Restaurant"

  void Init() override;

  int Level() const { return level; }
  // Stores and persists the level index.
  void SetLevel(int value);
  // The current level's row.
  const RestaurantData& curLevel() const;
  bool IsMaxLevel() const { return level >= static_cast<int>(data.size()) - 1; }
  // The seven-day challenge opens from level number 2 (index 1) on.
  bool IsChallengeOpen() const { return level >= 1; }
  // Every score meets the next level's demand (at least, not more than).
  bool IsCouldUpgrade() const;
};
