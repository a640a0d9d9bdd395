#pragma once
// The sign-in record stored under "SI7": the last sign-in moment as text, the week's
// seven rewards, the cells taken in the current strip and whether today is taken.
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

struct CSignInAward {
  int type = 0;  // the sign-in row id
  int num = 1;
};

struct CSignInInfo {
  std::string lastSignInStr = eng::DateTime::MinValue().ToString();
  std::vector<CSignInAward> awardList;
  int iSignedDays = 0;
  bool bSignToday = false;

  // A text that does not parse reads as the earliest date-time (a warning is logged).
  eng::DateTime LastSignInTime() const;
  void SetLastSignInTime(eng::DateTime value) { lastSignInStr = value.ToString(); }

  std::string ToJson() const;
  // A malformed text gives a fresh record and a warning; absent fields keep defaults.
  static CSignInInfo FromJson(const std::string& text);
};
