#pragma once
#include <array>
#include <string>

#include "data/common/GameEnums.h"
#include "data/tables/TableEnums.h"

struct DishData {
  int order = 0;
  std::string id;
  std::string name;
  std::string describe;
  FoodType foodType = FoodType::Dish;
  std::string foodTypeStr;
  DishSystem dishSystem = DishSystem::ChuanCai;
  std::string dishSystemStr;
  int level = 0;  // quality grade 1..6
  int buyPrice = 0;
  std::array<int, 5> scores{};        // food score at dish level 0..4
  std::array<int, 5> upgradePrice{};  // cost of reaching level i from i-1; [0] is 0
  std::array<int, 5> soldPrice{};     // price per portion at dish level 0..4
  int makeTime = 0;
  Currency unlockCurrency = Currency::Coin;
  int unlockPrice = 0;
  std::string dishIcon;
};
