#pragma once
// One farm plot's record, stored under "Land" + plot index: the crop planted (-1 for
// none), the moment it ripens, as date-time text, and how the ripening turned out once it
// did (ripe, pest-ridden or gold beans, with the beans' level), so a restart neither rolls
// it again nor counts the ripening twice.
#include <string>

#include "engine/base/DateTime.h"

struct LandData {
  int seedType = -1;
  std::string ripeTimeStr = eng::DateTime::MinValue().ToString();
  int ripeState = 0;  // 0: not ripened yet; else the plot's state after ripening
  int random = 0;     // gold beans' level 1..5

  // A text that does not parse reads as the earliest date-time (a warning is logged).
  eng::DateTime ripeTime() const;
  void SetRipeTime(eng::DateTime value) { ripeTimeStr = value.ToString(); }

  std::string ToJson() const;
  // A malformed text gives a fresh record and a warning; absent fields keep defaults.
  static LandData FromJson(const std::string& text);
};
