#pragma once
// The half-hourly ranking's clock. A ranking is held at every full and half hour of the
// wall clock; the last half hour announced and the last one paid are stored, so a ranking is
// announced once when a boundary is crossed (also one the game slept through), and setting
// the clock back neither announces nor pays it again.
#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

class SelectionClock {
 public:
  static constexpr const char* SlotKey = "Selection_Slot";
  static constexpr const char* PaidKey = "Selection_PaidSlot";

  // Time left to the next full or half hour: 30:00 at the boundary itself, 00:01 a second
  // before the next.
  static void Left(eng::DateTime now, int& minutes, int& seconds);
  static std::string Countdown(eng::DateTime now);
  // The half hour `now` lies in, counted from the calendar's start.
  static int64_t SlotOf(eng::DateTime now);

  // The rankings start with the half hour the challenge window is first opened in.
  static void Begin(eng::DateTime now);
  static bool Begun();
  // True once for each later half hour reached: that ranking is announced.
  static bool Due(eng::DateTime now);
  // An announced ranking's prize has not been collected yet.
  static bool Unpaid();
  static void MarkPaid();
};
