#pragma once
// The player setting record: the settings switches, name and icon, and login and play
// counters. Stored under "PS" as its JSON text, "#", then the last login time as text.
#include <string>

#include "engine/base/DateTime.h"

struct CPlayerSetting {
  bool bMuteMusic = false;
  bool bMuteSound = false;
  bool bVibrate = false;
  std::string sName = "Player";
  int iRoleIconIndex = 0;
  int iWatchVideoADCount = 0;
  eng::DateTime lastLoginTime;  // not part of the JSON text
  int iContinuousLogin = 0;
  int iCumulativeLogin = 0;
  int iCumScore = 0;
  int iCumPlayCount = 0;

  // The JSON object of every field but lastLoginTime, in declaration order.
  std::string ToJson() const;
  // A malformed text gives a fresh record and a warning; absent fields keep defaults.
  static CPlayerSetting FromJson(const std::string& text);

  // The whole stored form: ToJson() + "#" + lastLoginTime's default text.
  std::string ToStoredText() const;
  // Splits at the last "#" (a name may hold one); without a time part lastLoginTime
  // keeps its default.
  static CPlayerSetting FromStoredText(const std::string& text);
};
