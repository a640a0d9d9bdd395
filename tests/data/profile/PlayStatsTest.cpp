// The player's statistics: each earning, bill, video, second and day counted once, and all of
// them kept in the save file across a restart.
#include <gtest/gtest.h>

#include <string>

#include "data/profile/PlayStats.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/engine/store/TempDir.h"

namespace {

using eng::DateTime;
using eng::Prefs;

class PlayStatsTest : public ::testing::Test {
 protected:
  PlayStatsTest() {
    Prefs::ResetForTests();
    PlayerInfo::ResetForTests();
    PlayStats::ResetForTests();
  }
  ~PlayStatsTest() override {
    Prefs::ResetForTests();
    PlayerInfo::ResetForTests();
    PlayStats::ResetForTests();
  }
  eng::ScopedFakeClock clock{DateTime(2026, 3, 1, 23, 59, 0)};
};

TEST_F(PlayStatsTest, EveryGainThroughCoinDealCountsOnceAndSpendingOrRefusalsNothing) {
  PlayerInfo& p = PlayerInfo::Inst();
  const struct {
    int64_t deal;
    Currency currency;
    int64_t coins, tickets;  // earned in all after the deal
  } steps[] = {
      {120, Currency::Coin, 120, 0},   {-50, Currency::Coin, 120, 0},  // spending is no earning
      {-10000, Currency::Coin, 120, 0},                                  // refused
      {7, Currency::Money, 120, 7},    {0, Currency::Money, 120, 7},
      {-7, Currency::Money, 120, 7},   {30, Currency::Coin, 150, 7},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.deal);
    p.CoinDeal(s.deal, s.currency);
    const PlayStats::Totals t = PlayStats::Read();
    EXPECT_EQ(t.coinsEarned, s.coins);
    EXPECT_EQ(t.ticketsEarned, s.tickets);
  }
}

TEST_F(PlayStatsTest, BillsCountByWhoPaidWithGuestsDishesAndTheBestBill) {
  PlayStats::Bill(false, 3, 4, 200);
  PlayStats::Bill(true, 2, 2, 500);
  PlayStats::Bill(false, 1, 1, 90);  // a smaller bill leaves the best one
  const PlayStats::Totals t = PlayStats::Read();
  EXPECT_EQ(t.billsByStaff, 2);
  EXPECT_EQ(t.billsByHand, 1);
  EXPECT_EQ(t.guests, 6);
  EXPECT_EQ(t.dishesSold, 7);
  EXPECT_EQ(t.bestBill, 500);
  // Bills are not earnings by themselves: the coins are counted where they are credited.
  EXPECT_EQ(t.coinsEarned, 0);
}

TEST_F(PlayStatsTest, TimeKeepsFractionsAndDaysCountOncePerCalendarDayNeverForAClockSetBack) {
  PlayStats::Start();
  EXPECT_EQ(PlayStats::Read().since, DateTime(2026, 3, 1, 23, 59, 0));
  EXPECT_EQ(PlayStats::Read().days, 1);
  PlayStats::Start();  // a second start on the same day
  EXPECT_EQ(PlayStats::Read().days, 1);

  // 0.04 s frames: 25 of them make a second; nothing is lost between stores.
  for (int i = 0; i < 25 * 30; ++i) PlayStats::AddPlayTime(0.04);
  EXPECT_NEAR(static_cast<double>(PlayStats::Read().playSeconds), 30.0, 1.0);
  PlayStats::AddPlayTime(0.4);
  PlayStats::AddPlayTime(0.4);
  const int64_t before = PlayStats::Read().playSeconds;
  PlayStats::AddPlayTime(0.4);  // 1.2 s gathered: one whole second stored
  EXPECT_EQ(PlayStats::Read().playSeconds, before + 1);
  PlayStats::AddPlayTime(-5.0);  // a clock running backwards adds nothing
  EXPECT_EQ(PlayStats::Read().playSeconds, before + 1);

  // Midnight passes while the game runs: the next stored second counts the new day.
  clock.clock.Advance(eng::TimeSpan(0, 2, 0));
  PlayStats::AddPlayTime(1.0);
  EXPECT_EQ(PlayStats::Read().days, 2);
  PlayStats::AddPlayTime(1.0);
  EXPECT_EQ(PlayStats::Read().days, 2);

  // The clock set back a week, then forward to the same day again: nothing more.
  clock.clock.Set(DateTime(2026, 2, 20, 12, 0, 0));
  PlayStats::Start();
  clock.clock.Set(DateTime(2026, 3, 2, 12, 0, 0));
  PlayStats::Start();
  EXPECT_EQ(PlayStats::Read().days, 2);
  // The first start stays the first start.
  EXPECT_EQ(PlayStats::Read().since, DateTime(2026, 3, 1, 23, 59, 0));
}

TEST_F(PlayStatsTest, CountersAreInTheSaveFileAfterARestart) {
  testing_support::TempDir dir;
  Prefs::Install(eng::SqlitePrefBackend::Open(dir.Path()));
  PlayStats::Start();
  PlayerInfo::Inst().CoinDeal(1000, Currency::Coin);
  PlayerInfo::Inst().CoinDeal(5, Currency::Money);
  PlayStats::Bill(true, 4, 6, 321);
  PlayStats::AdWatched();
  PlayStats::AddPlayTime(61.5);
  ASSERT_TRUE(Prefs::Close());

  // A new process: a fresh store on the same file, the profile loaded anew.
  PlayerInfo::ResetForTests();
  PlayStats::ResetForTests();
  Prefs::Install(eng::SqlitePrefBackend::Open(dir.Path()));
  const PlayStats::Totals t = PlayStats::Read();
  EXPECT_EQ(t.since, DateTime(2026, 3, 1, 23, 59, 0));
  EXPECT_EQ(t.days, 1);
  EXPECT_EQ(t.coinsEarned, 1000);
  EXPECT_EQ(t.ticketsEarned, 5);
  EXPECT_EQ(t.billsByHand, 1);
  EXPECT_EQ(t.guests, 4);
  EXPECT_EQ(t.dishesSold, 6);
  EXPECT_EQ(t.bestBill, 321);
  EXPECT_EQ(t.adsWatched, 1);
  EXPECT_EQ(t.playSeconds, 61);
  PlayStats::Start();
  PlayerInfo::Inst().CoinDeal(1, Currency::Coin);
  EXPECT_EQ(PlayStats::Read().coinsEarned, 1001);  // goes on from the stored count
  EXPECT_EQ(PlayStats::Read().days, 1);
  Prefs::Close();
}

}  // namespace
