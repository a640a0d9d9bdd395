/*
 * Keeps the current gift's index and ready time both in memory and in the preferences, so the
 * chain carries on after a restart.
 */
#include "progress/online/OnlineAward.h"

#include "data/models/DataManager.h"
#include "data/store/SPrefs.h"
#include "data/tables/LocalTables.h"
#include "engine/store/Prefs.h"

void OnlineAward::Init() {
  LocalOnLineAward table = LoadLocal<LocalOnLineAward>();
  data = std::move(table.data);
  award = eng::Prefs::GetInt(AwardKey, -1);
  targetAwardTime = eng::DateTime::Now();
  if (eng::Prefs::HasKey(TimeKey)) targetAwardTime = SPrefs::GetDateTime(TimeKey, targetAwardTime);
}

void OnlineAward::SetAward(int v) {
  award = v;
  // Needs award to be set already, as HasCurAward reads it. For -1 or the row count the old target
  // time stays.
  if (HasCurAward()) SetTargetAwardTime(eng::DateTime::Now().AddSeconds(data[static_cast<size_t>(v)].seconds));
  eng::Prefs::SetInt(AwardKey, v);
}

void OnlineAward::SetTargetAwardTime(eng::DateTime t) {
  targetAwardTime = t;
  SPrefs::SetDateTime(TimeKey, t);
}

eng::TimeSpan OnlineAward::GetAwardTimeSpan() const { return targetAwardTime - eng::DateTime::Now(); }

void OnlineAward::Delay(eng::TimeSpan away) {
  if (!HasCurAward() || away.Ticks() <= 0) return;
  // A target of 12:05 after 10 minutes away becomes 12:15, and the new time is stored at once.
  SetTargetAwardTime(targetAwardTime + away);
}

OnlineAward* OnlineAward::Get() {
  return DataManager::HasModle<OnlineAward>() ? &DataManager::GetModle<OnlineAward>() : nullptr;
}
