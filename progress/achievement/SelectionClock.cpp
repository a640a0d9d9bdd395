/*
 * Turns the wall clock into half-hour slot numbers and stores two of them, the last announced and
 * the last paid; a prize is owed while the paid one is behind.
 */
#include "progress/achievement/SelectionClock.h"

#include <cstdio>

#include "data/store/SPrefs.h"
#include "engine/store/Prefs.h"

namespace {
constexpr int64_t kSlotTicks = 30 * eng::TimeSpan::TicksPerMinute;
}

void SelectionClock::Left(eng::DateTime now, int& minutes, int& seconds) {
  // At 10:47:20 this gives 29 - 17 = 12 minutes and 40 seconds; at 10:30:00 it gives 29 and 60,
  // carried to 30:00.
  minutes = 29 - now.Minute() % 30;
  seconds = 60 - now.Second();
  if (seconds == 60) {
    seconds = 0;
    ++minutes;
  }
}

std::string SelectionClock::Countdown(eng::DateTime now) {
  int m = 0, s = 0;
  Left(now, m, s);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  return buf;
}

int64_t SelectionClock::SlotOf(eng::DateTime now) { return now.Ticks() / kSlotTicks; }

bool SelectionClock::Begun() { return eng::Prefs::HasKey(SlotKey); }

void SelectionClock::Begin(eng::DateTime now) {
  if (Begun()) return;
  // Equal slots mean that nothing is owed for the half hour of the first opening.
  const int64_t slot = SlotOf(now);
  SPrefs::SetLong(SlotKey, slot);
  SPrefs::SetLong(PaidKey, slot);
}

bool SelectionClock::Due(eng::DateTime now) {
  if (!Begun()) return false;
  const int64_t slot = SlotOf(now);
  if (slot <= SPrefs::GetLong(SlotKey, slot)) return false;
  // After a jump of several slots only the newest is stored, so missed rankings are announced as
  // one.
  SPrefs::SetLong(SlotKey, slot);
  return true;
}

bool SelectionClock::Unpaid() {
  return Begun() && SPrefs::GetLong(PaidKey, 0) < SPrefs::GetLong(SlotKey, 0);
}

void SelectionClock::MarkPaid() {
  if (Begun()) SPrefs::SetLong(PaidKey, SPrefs::GetLong(SlotKey, 0));
}
