/*
 * One task row; its id must be unique, since ParseTable rejects repeats.
 */
#pragma once
#include <string>

#include "data/common/GameEnums.h"
#include "data/tables/TableEnums.h"

struct TaskData {
  int id = 0;
  std::string describe;
  TaskType type = TaskType::UnlockDecoration;
  std::string target;
  Currency currency = Currency::Coin;
  int currencyNum = 0;
};
