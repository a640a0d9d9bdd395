#pragma once
// One farm plot's record, stored under "Land" + plot index: the crop planted (-1 for
// none) and the moment it ripens, as date-time text.
#include <string>

#include "engine/base/DateTime.h"

struct LandData {
  int seedType = -1;
  std::string ripeTimeStr = eng::DateTime::MinValue().ToString();

  // A text that does not parse reads as the earliest date-time (a warning is logged).
  eng::DateTime ripeTime() const;
  void SetRipeTime(eng::DateTime value) { ripeTimeStr = value.ToString(); }

  std::string ToJson() const;
  // A malformed text gives a fresh record and a warning; absent fields keep defaults.
  static LandData FromJson(const std::string& text);
};
