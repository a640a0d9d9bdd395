#pragma once
#include <string>

#include "data/common/GameEnums.h"
#include "data/tables/TableEnums.h"

struct AchievementData {
  int id = 0;
  std::string describe;
  AType type = AType::operate;
  AchievementType achievementType = AchievementType::Service;
  std::string target;  // read as an int by the model
  Currency currency = Currency::Coin;
  int currencyNum = 0;
  int score = 0;
};
