/*
 * Pins down the calendar arithmetic of DateTime and TimeSpan, mostly with tables of inputs and
 * expected values. Both types rest on a count of ticks, so the tests go from fields to ticks, to
 * text and back, then cover month ends, weekdays, accepted and refused text, rounding and the
 * limits. Two rules run through them: arithmetic that leaves the range stops at the nearest limit
 * instead of wrapping, and text that is not a valid moment gives an empty result rather than a
 * guess.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/DateTime.h"

namespace {

using eng::DateTime;
using eng::DayOfWeek;
using eng::TimeSpan;

struct Fields {
  int y, mo, d, h, mi, s, ms;
  // Units of 100 nanoseconds since 0001-01-01, so a day has 864,000,000,000 of them. The 1970 row
  // is 719,162 whole days.
  int64_t ticks;
};

// Tick counts as .NET gives them for these fields.
const Fields kKnown[] = {
    {1, 1, 1, 0, 0, 0, 0, 0},
    {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000},
    {2000, 2, 29, 12, 30, 15, 250, 630'874'242'152'500'000},
    {2026, 1, 1, 12, 0, 0, 0, 639'028'656'000'000'000},
    {9999, 12, 31, 23, 59, 59, 999, 3'155'378'975'999'990'000},
};

TEST(DateTime, FieldsTicksAndTextRoundTrip) {
  for (const Fields& f : kKnown) {
    SCOPED_TRACE(f.ticks);
    DateTime t(f.y, f.mo, f.d, f.h, f.mi, f.s, f.ms);
    EXPECT_EQ(t.Ticks(), f.ticks);
    DateTime back(f.ticks);
    EXPECT_EQ(back.Year(), f.y);
    EXPECT_EQ(back.Month(), f.mo);
    EXPECT_EQ(back.Day(), f.d);
    EXPECT_EQ(back.Hour(), f.h);
    EXPECT_EQ(back.Minute(), f.mi);
    EXPECT_EQ(back.Second(), f.s);
    EXPECT_EQ(back.Millisecond(), f.ms);
    // Sub-millisecond ticks must survive the text form too.
    DateTime odd = back.AddTicks(f.ticks == 0 ? 1234567 : -3);
    // The offsets use digits below a millisecond: 1234567 ticks print as .1234567. The first row
    // adds, because taking 3 ticks from zero would stop at the minimum and test nothing.
    auto parsed = DateTime::Parse(odd.ToString());
    ASSERT_TRUE(parsed) << odd.ToString();
    EXPECT_EQ(parsed->Ticks(), odd.Ticks()) << odd.ToString();
  }
  EXPECT_EQ(DateTime::MaxValue().ToString(), "9999-12-31 23:59:59.9999999");
  EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToString()), DateTime::MaxValue());
}

TEST(DateTime, MonthEndsAndLeapYears) {
  struct Case {
    int year, month, days;
  };
  // Century years are leap years only when divisible by 400, hence 2000 against 1900 and 2100.
  // Month 13 does not exist and has 0 days.
  const Case months[] = {{1900, 2, 28}, {2000, 2, 29}, {2023, 2, 28},  {2024, 2, 29},
                         {2100, 2, 28}, {2024, 4, 30}, {2024, 12, 31}, {2024, 13, 0}};
  for (const Case& c : months)
    EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  EXPECT_FALSE(DateTime::IsValidDate(2023, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());  // invalid fields give the minimum

  struct Step {
    DateTime from;
    DateTime to;
  };
  // Adding months or years keeps the day where it can and otherwise takes the last day of the
  // target month: January 31 plus one month is February 29 in 2024 but February 28 in 2023. The
  // time of day stays.
  const Step steps[] = {
      {DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29)},
      {DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1)},
      {DateTime(2025, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2026, 1, 1)},
      {DateTime(2024, 1, 31, 8, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 8, 0, 0)},
      {DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28)},
      {DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
      {DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29)},
  };
  for (const Step& s : steps) EXPECT_EQ(s.from, s.to) << s.from.ToString() << " vs " << s.to.ToString();
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
  // 31 days of January, 29 of February in a leap year, and 1.
  EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
}

TEST(DateTime, DayOfWeek) {
  struct Case {
    DateTime day;
    DayOfWeek expected;
  };
  // A time just before midnight must not tip the weekday over, and both ends of the range are
  // included.
  const Case cases[] = {
      {DateTime(1, 1, 1), DayOfWeek::Monday},      {DateTime(1970, 1, 1), DayOfWeek::Thursday},
      {DateTime(2000, 1, 1), DayOfWeek::Saturday}, {DateTime(2024, 2, 29, 23, 59, 59), DayOfWeek::Thursday},
      {DateTime(2026, 1, 4), DayOfWeek::Sunday},   {DateTime(2026, 1, 5), DayOfWeek::Monday},
      {DateTime::MaxValue(), DayOfWeek::Friday},
  };
  for (const Case& c : cases) EXPECT_EQ(c.day.DayOfWeek(), c.expected) << c.day.ToString();
}

TEST(DateTime, ParsesTheFormsTheGameWritesAndReads) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  // Dashes or slashes with the year first, or month/day/year with AM or PM. 12 AM is hour 0, 12 PM
  // stays 12 and 7 PM is 19. The fraction is a decimal part, so .5 means 500 milliseconds, not 5.
  const Case cases[] = {
      {"2026-03-05", DateTime(2026, 3, 5)},
      {"2026-03-05 07:08:09", DateTime(2026, 3, 5, 7, 8, 9)},
      {"2026-03-05T07:08", DateTime(2026, 3, 5, 7, 8, 0)},
      {"2026-03-05 07:08:09.5", DateTime(2026, 3, 5, 7, 8, 9, 500)},
      {"2026/03/05 07:08:09", DateTime(2026, 3, 5, 7, 8, 9)},
      {"3/5/2026 7:08:09 PM", DateTime(2026, 3, 5, 19, 8, 9)},
      {"12/31/2025 12:00:00 AM", DateTime(2025, 12, 31)},
      {"12/31/2025 12:30:00 PM", DateTime(2025, 12, 31, 12, 30, 0)},
      {"  2026-03-05  ", DateTime(2026, 3, 5)},
  };
  for (const Case& c : cases) {
    auto t = DateTime::Parse(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(*t, c.expected) << c.text;
  }
}

TEST(DateTime, TextThatNamesNoMomentDoesNotParse) {
  // Fields out of range, mixed separators, cut-off text and trailing junk are all refused as a
  // whole, with no partial result. With AM or PM the hour must be 1 to 12, so both 13 and 0 fail.
  // A bare tick count is not a date either.
  const char* bad[] = {"",
                       "garbage",
                       "2026-13-01",
                       "2026-02-30",
                       "2026-00-10",
                       "2026-01-01 24:00:00",
                       "2026-01-01 10:60",
                       "2026-01-01 10:00:60",
                       "2026-01-01 10:00:00 junk",
                       "2026-01-01T",
                       "2026-01-01 10:00:00.",
                       "2026/01",
                       "2026-01/01",
                       "1/1/2026 13:00:00 PM",
                       "1/1/2026 0:00:00 AM",
                       "99999-01-01",
                       "-2026-01-01",
                       "638000000000000000"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
}

TEST(DateTime, CustomFormats) {
  DateTime t(2026, 3, 5, 7, 8, 9, 45);
  // Letter case matters: MM is the month and mm the minute. A single letter prints without a
  // leading zero, while fff pads 45 milliseconds to 045.
  EXPECT_EQ(t.ToString("yyyy-MM-dd"), "2026-03-05");
  EXPECT_EQ(t.ToString("yyyyMMdd-HHmmss"), "20260305-070809");
  EXPECT_EQ(t.ToString("M/d/yyyy H:m:s.fff"), "3/5/2026 7:8:9.045");
}

TEST(DateTime, ArithmeticRoundsToMillisecondsAndSaturates) {
  DateTime t(2026, 1, 1);
  EXPECT_EQ((t.AddSeconds(90.5) - t).TotalSeconds(), 90.5);
  // 0.4 milliseconds round down to nothing, and exactly half a millisecond rounds up to a whole
  // one.
  EXPECT_EQ((t.AddSeconds(0.0004) - t).Ticks(), 0);
  EXPECT_EQ((t.AddSeconds(0.0005) - t).Ticks(), TimeSpan::TicksPerMillisecond);
  EXPECT_EQ((t.AddMinutes(-1) - t).TotalMinutes(), -1.0);
  EXPECT_EQ((DateTime(2026, 1, 2, 6, 0, 0) - t).TotalHours(), 30.0);
  EXPECT_EQ(DateTime(2026, 1, 2, 6, 0, 0).Date(), DateTime(2026, 1, 2));
  EXPECT_EQ(DateTime(2026, 1, 2, 6, 0, 0).TimeOfDay(), TimeSpan(6, 0, 0));

  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  // Adding first and checking the range afterwards would overflow int64 here, so the limit has to
  // be tested before the sum.
  EXPECT_EQ(DateTime::MaxValue().AddTicks(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(t.AddTicks(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
  EXPECT_EQ(t.AddDays(-1e300), DateTime::MinValue());
  // NaN counts as adding nothing, while an infinite or huge amount has a direction and goes to a
  // limit.
  EXPECT_EQ(t.AddSeconds(std::nan("")), t);
  EXPECT_EQ(t.AddYears(std::numeric_limits<int>::max()), DateTime::MaxValue());
  // The constructor from ticks clamps too, so a DateTime cannot hold a count outside the range.
  EXPECT_EQ(DateTime(-5), DateTime::MinValue());
  EXPECT_EQ(DateTime(DateTime::MaxTicks + 1), DateTime::MaxValue());
}

TEST(TimeSpan, ComponentsTotalsAndConversions) {
  // Four arguments are days, hours, minutes and seconds; three start at hours. Negating turns the
  // sign of every component, so they still add up to the total.
  TimeSpan span = -TimeSpan(1, 2, 3, 4);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Minutes(), -3);
  EXPECT_EQ(span.Seconds(), -4);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalHours(), 1.5);
  EXPECT_EQ(TimeSpan::FromMinutes(5), TimeSpan(0, 5, 0));
  // 1000.5 milliseconds round to 1001.
  EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 1'001 * TimeSpan::TicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromDays(-0.5), -TimeSpan(12, 0, 0));
  // Out of range saturates instead of overflowing; NaN is no time.
  EXPECT_GT(TimeSpan::FromDays(1e300).TotalDays(), 1e7);
  // The int64 limit lies near 10.7 million days, so passing 1e7 on either side shows that the
  // value stopped there and did not wrap.
  EXPECT_LT(TimeSpan::FromDays(-1e300).TotalDays(), -1e7);
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan());
}

}  // namespace
