/*
 * Checks the half-hourly selection: the countdown to the next full or half hour, and the rule that
 * a ranking is announced and paid once. Times are passed in as fixed values, so nothing depends on
 * the real clock.
 */
#include <gtest/gtest.h>

#include "progress/achievement/SelectionClock.h"
#include "tests/progress/models/ProgressFixture.h"

using eng::DateTime;

// On the boundary itself a full half hour is shown, not 00:00. At 10:44:00 there are 16 minutes
// left until 11:00.
TEST(SelectionCountdown, ReadsThirtyMinutesAtTheBoundaryAndOneSecondBeforeTheNext) {
  const struct {
    int minute, second;
    const char* shown;
  } cases[] = {{0, 0, "30:00"}, {30, 0, "30:00"}, {29, 59, "00:01"}, {59, 59, "00:01"},
               {0, 1, "29:59"}, {15, 30, "14:30"}, {44, 0, "16:00"}};
  for (const auto& c : cases)
    EXPECT_EQ(SelectionClock::Countdown(DateTime(2026, 3, 11, 10, c.minute, c.second)), c.shown)
        << "10:" << c.minute << ":" << c.second;
}

TEST_F(ProgressTest, ARankingIsAnnouncedOncePerHalfHourAndSettingTheClockBackNeverRepeatsIt) {
  Load();
  EXPECT_FALSE(SelectionClock::Due(DateTime(2026, 3, 11, 10, 31, 0))) << "nothing before the window was opened";
  SelectionClock::Begin(DateTime(2026, 3, 11, 10, 10, 0));
  EXPECT_FALSE(SelectionClock::Unpaid());
  EXPECT_FALSE(SelectionClock::Due(DateTime(2026, 3, 11, 10, 29, 59)));
  // A frame that skips the boundary second still announces it.
  EXPECT_TRUE(SelectionClock::Due(DateTime(2026, 3, 11, 10, 30, 2)));
  // Due is not a plain query: the call that returned true used up the 10:30 ranking and left its
  // prize unpaid until MarkPaid.
  EXPECT_FALSE(SelectionClock::Due(DateTime(2026, 3, 11, 10, 30, 3)));
  EXPECT_TRUE(SelectionClock::Unpaid());
  SelectionClock::MarkPaid();
  EXPECT_FALSE(SelectionClock::Unpaid());
  // The clock set back across the boundary and forward again: no second ranking.
  EXPECT_FALSE(SelectionClock::Due(DateTime(2026, 3, 11, 10, 20, 0)));
  EXPECT_FALSE(SelectionClock::Due(DateTime(2026, 3, 11, 10, 30, 0)));
  EXPECT_FALSE(SelectionClock::Unpaid());
  // Two hours asleep: one ranking, one prize.
  Restart();
  // Four boundaries have passed since 10:30, from 11:00 to 12:30, yet they give a single ranking.
  EXPECT_TRUE(SelectionClock::Due(DateTime(2026, 3, 11, 12, 45, 0)));
  EXPECT_FALSE(SelectionClock::Due(DateTime(2026, 3, 11, 12, 50, 0)));
  SelectionClock::MarkPaid();
  EXPECT_FALSE(SelectionClock::Unpaid());
}
