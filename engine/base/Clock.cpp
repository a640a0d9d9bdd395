/*
 * Keeps the process-wide clock pointer, with a system clock behind it when none is set, and builds
 * local time down to the microsecond.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace eng {
namespace {
const Clock* g_current = nullptr;
}

const Clock& Clock::Current() {
  static SystemClock system;
  return g_current ? *g_current : system;
}

void Clock::Use(const Clock* clock) { g_current = clock; }

DateTime SystemClock::Now() const {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
  if (sub < 0) sub += 1'000'000;
  // A leap second can arrive as 60 and is held at 59.
  DateTime t(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
             local.tm_sec > 59 ? 59 : local.tm_sec);
  return t.AddTicks(sub * 10);
}

}  // namespace eng
