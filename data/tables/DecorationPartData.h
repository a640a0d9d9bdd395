#pragma once
#include <array>
#include <string>

#include "data/common/GameEnums.h"

// One decoration slot of an area.
struct DecorationPartData {
  int type = 0;  // slot number within its area, 0-based
  Room room = Room::OutDoor;
  std::string part;
  float pos = 0;
  std::array<std::string, 10> decorationes;  // candidates in upgrade order; "" = none
  DecorationFunc func = DecorationFunc::DownMealTime;
};
