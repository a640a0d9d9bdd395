#pragma once
#include <string>
#include <vector>

#include "data/common/GameEnums.h"

// A reward an idling staff member may find.
struct MoyuAward {
  Currency awardType = Currency::Coin;
  int award = 0;
  float rate = 0;  // chance 0..1
};

struct StaffData {
  std::string id;
  std::string name;
  std::string describe;
  Room room = Room::OutDoor;
  std::string type;  // role key the workers use
  std::string duty;
  int price = 0;
  int getType = 0;  // 0 coins, 1 ads, 2 god-of-wealth visits, 3 sign-in
  float speed = 0;
  DecorationFunc func = DecorationFunc::DownMealTime;
  std::string funcStr;
  float work = 0;  // effect value at level 0
  float moyuTime = 0;
  std::vector<MoyuAward> moyuAwards;
  int score = 0;  // service score at level 0
  int serveTime = 0;
  int upgradePrice = 0;
  int upgradeLevel = 0;
  float upgradeWorkLevel = 0;
  int upgradeScoreLevel = 0;
  std::string icon;
  int typeIcon = 0;  // role number
  std::string defaultCloth;
  std::string cloth;  // second outfit, empty when none
};
