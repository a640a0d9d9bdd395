/*
 * Holds a duration as one 64-bit tick count and derives everything else from it by division. The
 * constants build on each other, and DateTime uses them for its own ticks. The constructors and
 * operators work on ticks directly, without range checks, while the From functions take fractions,
 * round to milliseconds and limit out-of-range input. Equal tick counts compare equal however the
 * span was built.
 */
#pragma once
// A signed duration in ticks of 100 ns, with the .NET TimeSpan semantics the game's
// persisted values assume.
#include <compare>
#include <cstdint>

namespace eng {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Parts need not be normalized: 0 hours and 90 minutes give the same ticks as 1 hour 30 minutes.
  // The constants are 64-bit, so the products are too.
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond) {}

  // Fractions are rounded to the nearest millisecond, as .NET does.
  static TimeSpan FromDays(double v);
  static TimeSpan FromHours(double v);
  static TimeSpan FromMinutes(double v);
  static TimeSpan FromSeconds(double v);
  static TimeSpan FromMilliseconds(double v);

  constexpr int64_t Ticks() const { return ticks_; }
  // Components (truncated toward zero, sign of the span).
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // The remainder keeps the sign: a span of -90 minutes has Hours -1 and Minutes -30.
  constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
  constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
  constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
  constexpr int Milliseconds() const { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
  // The whole span in one unit, fractions included: 36 hours is 1.5 here, where Days gives 1.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace eng
