/*
 * Converts between ticks and calendar fields, does clamped date arithmetic, and writes and reads
 * dates as text. The only state is ticks_, so Year, Month and Day each work the date out anew
 * through Fields. The day-count helpers have their zero in 1970 while ticks start in year 1, and
 * kDaysTo1970 moves between the two. The AddDays family goes through AddDouble to AddTicks, which
 * clamps at both ends of the calendar. Parse returns nothing at the first mismatch.
 */
#include "engine/base/DateTime.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/base/Clock.h"

namespace eng {
namespace {

constexpr int64_t kDaysTo1970 = 719'162;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as months of the year before, so the year starts in March and the
  // leap day falls at its very end.
  y -= m <= 2;
  // Integer division rounds toward zero, so a negative year is shifted first to get the floor; yoe
  // then stays within 0..399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // For 1970-01-01, y is 1969, era 4 and yoe 369; January is month 10 counted from March, so doy
  // is 306 and doe 135080, and 584388 + 135080 - 719468 gives 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil: splits the day number into 400-year eras of 146097 days, then
// finds the March-based year, month and day inside the era.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(y + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

int64_t Clamp(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

DateTime AddDouble(const DateTime& t, double value, double ticksPerUnit) {
  // Rounded to the millisecond, as .NET does.
  double ms = value * (ticksPerUnit / TimeSpan::TicksPerMillisecond);
  // A NaN amount leaves the time unchanged; casting it to an integer would be undefined.
  if (std::isnan(ms)) return t;
  ms = std::round(ms);
  // 3.2e14 ms is more than the whole calendar of about 3.155e14 ms, so this limit does not change
  // the clamped result, while the product of 3.2e18 ticks still fits in int64_t.
  if (ms > 3.2e14) ms = 3.2e14;
  if (ms < -3.2e14) ms = -3.2e14;
  return t.AddTicks(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59 || millisecond < 0 || millisecond > 999) {
    ticks_ = 0;
    return;
  }
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
  ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() { return Clock::Current().Now(); }

void DateTime::Fields(int& year, int& month, int& day) const {
  CivilFromDays(ticks_ / TimeSpan::TicksPerDay - kDaysTo1970, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Fields(y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  Fields(y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  Fields(y, m, d);
  return d;
}

eng::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<eng::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  int y = Year();
  return static_cast<int>(ticks_ / TimeSpan::TicksPerDay -
                          (DateTime(y, 1, 1).ticks_ / TimeSpan::TicksPerDay)) +
         1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares against the room left, since ticks_ + ticks could overflow for a large positive
  // amount. The negative case can add directly because ticks_ is never below zero.
  if (ticks > 0 && ticks_ > MaxTicks - ticks) return MaxValue();
  if (ticks < 0 && ticks_ + ticks < 0) return MinValue();
  return DateTime(Clamp(ticks_ + ticks));
}

DateTime DateTime::AddDays(double v) const { return AddDouble(*this, v, TimeSpan::TicksPerDay); }
DateTime DateTime::AddHours(double v) const { return AddDouble(*this, v, TimeSpan::TicksPerHour); }
DateTime DateTime::AddMinutes(double v) const { return AddDouble(*this, v, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddSeconds(double v) const { return AddDouble(*this, v, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMilliseconds(double v) const {
  return AddDouble(*this, v, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  int y, m, d;
  Fields(y, m, d);
  // Months counted from year 0 with January as 0: 2024-01-31 plus 1 month is 24289, which splits
  // into year 2024 and index 1, so February.
  int64_t total = static_cast<int64_t>(y) * 12 + (m - 1) + months;
  int64_t ny = total / 12;
  int nm = static_cast<int>(total % 12) + 1;
  // A negative total can give a month outside 1..12, so the year is tested before nm is used.
  if (ny < 1) return MinValue();
  if (ny > 9999) return MaxValue();
  // The day drops to the last one of a shorter month, here 29 February 2024; an invalid day would
  // make the constructor give the minimum value.
  int nd = d > DaysInMonth(static_cast<int>(ny), nm) ? DaysInMonth(static_cast<int>(ny), nm) : d;
  // The time of day is added as ticks because the constructor takes nothing finer than a
  // millisecond.
  return DateTime(static_cast<int>(ny), nm, nd) + TimeOfDay();
}

std::string DateTime::ToString() const { return ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }

std::string DateTime::ToString(std::string_view f) const {
  int y, mo, d;
  Fields(y, mo, d);
  std::string out;
  char buf[16];
  auto put = [&](const char* fmt, long long v) {
    std::snprintf(buf, sizeof buf, fmt, v);
    out += buf;
  };
  size_t i = 0;
  auto run = [&](char c) {
    size_t n = 0;
    while (i + n < f.size() && f[i + n] == c) ++n;
    return n;
  };
  while (i < f.size()) {
    char c = f[i];
    size_t n =
        (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f') ? run(c) : 0;
    if (c == 'y' && n >= 4)
      put("%04lld", y), i += n;
    else if (c == 'M' && n >= 2)
      put("%02lld", mo), i += n;
    else if (c == 'M' && n == 1)
      put("%lld", mo), i += n;
    else if (c == 'd' && n >= 2)
      put("%02lld", d), i += n;
    else if (c == 'd' && n == 1)
      put("%lld", d), i += n;
    else if (c == 'H' && n >= 2)
      put("%02lld", Hour()), i += n;
    else if (c == 'H' && n == 1)
      put("%lld", Hour()), i += n;
    else if (c == 'm' && n >= 2)
      put("%02lld", Minute()), i += n;
    else if (c == 'm' && n == 1)
      put("%lld", Minute()), i += n;
    else if (c == 's' && n >= 2)
      put("%02lld", Second()), i += n;
    else if (c == 's' && n == 1)
      put("%lld", Second()), i += n;
    else if (c == 'f' && n == 7)
      put("%07lld", ticks_ % TimeSpan::TicksPerSecond), i += n;
    else if (c == 'f' && n == 3)
      put("%03lld", Millisecond()), i += n;
    else
      out += c, ++i;
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
  size_t p = 0;
  auto skipSpaces = [&] {
    while (p < s.size() && s[p] == ' ') ++p;
  };
  // Reads up to maxDigits digits at p and moves past them; false when there is none. The limit
  // also keeps value from overflowing.
  auto number = [&](int maxDigits, int& value, int* digits = nullptr) {
    int n = 0;
    value = 0;
    while (p < s.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[p]))) {
      value = value * 10 + (s[p] - '0');
      ++p;
      ++n;
    }
    if (digits) *digits = n;
    return n > 0;
  };
  auto expect = [&](char c) {
    if (p < s.size() && s[p] == c) {
      ++p;
      return true;
    }
    return false;
  };
  skipSpaces();
  int a = 0, b = 0, c = 0, year, month, day;
  int digitsA = 0;
  if (!number(4, a, &digitsA)) return std::nullopt;
  char sep = p < s.size() ? s[p] : '\0';
  if (sep != '-' && sep != '/') return std::nullopt;
  ++p;
  if (!number(2, b)) return std::nullopt;
  if (!expect(sep)) return std::nullopt;
  if (!number(4, c)) return std::nullopt;
  // Four leading digits mean year first. A shorter first number is taken as a month, and only with
  // slashes: 3/4/2024 is March 4, while 3-4-2024 gives nothing.
  if (digitsA == 4) {
    year = a, month = b, day = c;
  } else if (sep == '/') {
    month = a, day = b, year = c;  // M/d/yyyy
  } else {
    return std::nullopt;
  }
  if (!IsValidDate(year, month, day)) return std::nullopt;
  DateTime result(year, month, day);
  skipSpaces();
  if (p < s.size() && (s[p] == 'T' || std::isdigit(static_cast<unsigned char>(s[p])))) {
    if (s[p] == 'T') ++p;
    int h = 0, mi = 0, sec = 0;
    if (!number(2, h) || !expect(':') || !number(2, mi)) return std::nullopt;
    if (expect(':') && !number(2, sec)) return std::nullopt;
    int64_t fraction = 0;
    if (expect('.')) {
      int digits = 0;
      while (p < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) {
        // Digits past the seventh are read but dropped, as a tick is the seventh decimal place.
        // Shorter fractions are filled with zeros below: .5 becomes 5000000 ticks.
        if (digits < 7) fraction = fraction * 10 + (s[p] - '0'), ++digits;
        ++p;
      }
      if (digits == 0) return std::nullopt;
      for (; digits < 7; ++digits) fraction *= 10;
    }
    skipSpaces();
    if (p + 1 < s.size() + 1 && p < s.size()) {
      std::string_view rest = s.substr(p);
      // On the 12-hour clock 12 AM is hour 0 and 12 PM stays 12, and hours outside 1..12 are
      // refused. Moving p to the end counts the marker as read.
      if (rest == "AM" || rest == "am") {
        if (h < 1 || h > 12) return std::nullopt;
        if (h == 12) h = 0;
        p = s.size();
      } else if (rest == "PM" || rest == "pm") {
        if (h < 1 || h > 12) return std::nullopt;
        if (h != 12) h += 12;
        p = s.size();
      }
    }
    if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
    result = DateTime(result.Ticks() + h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute +
                      sec * TimeSpan::TicksPerSecond + fraction);
  }
  skipSpaces();
  if (p != s.size()) return std::nullopt;
  return result;
}

}  // namespace eng
