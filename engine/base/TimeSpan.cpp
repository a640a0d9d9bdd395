#include "engine/base/TimeSpan.h"

#include <cmath>

namespace eng {
namespace {
TimeSpan FromMs(double ms) {
  // Out-of-range values saturate instead of overflowing; NaN is no time at all.
  constexpr double kLimit = 9.2e14;  // about INT64_MAX ticks in milliseconds
  if (std::isnan(ms)) return TimeSpan();
  if (ms > kLimit) ms = kLimit;
  if (ms < -kLimit) ms = -kLimit;
  return TimeSpan(static_cast<int64_t>(std::llround(ms)) * TimeSpan::TicksPerMillisecond);
}
}  // namespace

TimeSpan TimeSpan::FromDays(double v) { return FromMs(v * 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double v) { return FromMs(v * 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double v) { return FromMs(v * 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double v) { return FromMs(v * 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double v) { return FromMs(v); }

}  // namespace eng
