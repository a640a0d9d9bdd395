#pragma once
// A calendar moment with the .NET DateTime semantics: signed 64-bit ticks of 100 ns
// since 0001-01-01 00:00:00 in the proleptic Gregorian calendar. No time-zone kind is
// kept: a local clock reading is stored and read back as the same wall-clock value.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/TimeSpan.h"

namespace eng {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;  // the minimum value
  // Ticks outside the calendar are clamped to the minimum or maximum value.
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
  // Fields out of range give the minimum value; use IsValidDate to test first.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  // The current local time from the process clock (see Clock).
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static bool IsValidDate(int year, int month, int day);

  constexpr int64_t Ticks() const { return ticks_; }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }
  eng::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;  // 1-based

  // Results are clamped to the representable range.
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddDays(double days) const;
  DateTime AddHours(double hours) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMilliseconds(double ms) const;
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const {
    return AddMonths(years > 10000 ? 120000 : years < -10000 ? -120000 : years * 12);
  }

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // Default text form "yyyy-MM-dd HH:mm:ss.fffffff": parses back to the same ticks.
  std::string ToString() const;
  // Custom format with the tokens yyyy, MM, M, dd, d, HH, H, mm, ss, fff, fffffff;
  // other characters are copied.
  std::string ToString(std::string_view format) const;

  // Accepts the default form (fraction optional, 'T' or ' ' between date and time),
  // "yyyy-MM-dd", "yyyy/MM/dd HH:mm:ss", and "M/d/yyyy h:mm:ss" with optional AM/PM.
  // Returns nothing for text that does not name a valid moment.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  void Fields(int& year, int& month, int& day) const;
  int64_t ticks_ = 0;
};

}  // namespace eng
