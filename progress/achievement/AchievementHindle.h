#pragma once
// One achievement row and whether its reward was claimed.
#include <string>

#include "data/tables/AchievementData.h"

class AchievementHindle {
 public:
  explicit AchievementHindle(AchievementData row);

  AchievementData data;
  int target = 1;          // the target text as a decimal number; 1 when it is not one
  std::string IsGetIndex;  // "Achievement_IsGet" + id

  bool IsGet() const { return isGet; }
  void SetIsGet(bool value);

 private:
  bool isGet = false;
};
