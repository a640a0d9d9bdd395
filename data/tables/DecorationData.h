#pragma once
#include <string>

#include "data/common/GameEnums.h"

struct DecorationData {
  std::string id;
  std::string name;
  std::string unlock;  // decoration to own first; "0" = none
  std::string unlockDescribe;
  Currency currency = Currency::Coin;
  int price = 0;  // 0 = owned from the start
  Room room = Room::OutDoor;
  std::string part;
  int score = 0;
  std::string describe;
  DecorationFunc decorationFunc = DecorationFunc::DownMealTime;
  std::string decorationFuncStr;
  float funcValue = 0;
  std::string icon;
  int roomLevelUnlock = 0;  // restaurant level number needed
};
