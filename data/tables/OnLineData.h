/*
 * One row of the online award table, the row type of LocalOnLineAward.
 */
#pragma once
#include "data/common/GameEnums.h"

struct OnLineData {
  int id = 0;
  int seconds = 0;
  Currency currency = Currency::Coin;
  int num = 0;
};
