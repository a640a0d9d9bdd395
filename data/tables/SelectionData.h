#pragma once
#include <string>

#include "data/common/GameEnums.h"

// One ranking band: lower score bound inclusive, upper exclusive.
struct SelectionData {
  int id = 0;
  int minScore = 0;
  int maxScore = 0;
  Currency currency = Currency::Coin;
  int currencyNum = 0;
  int minEntryNum = 0;
  int maxEntryNum = 0;
  int minRank = 0;
  int maxRank = 0;
  std::string evaluate;
};
