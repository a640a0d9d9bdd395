// The balance targets that short runs of the bot on the shipped tables can check in seconds:
// the first bill paid without a tap, the welcome-back reward after a night at the levels a
// first session reaches and at the top level, the first hour of a tapping player, what the
// gifts and the video packs add to the first day, how little the guests' draws change what an
// early session earns, and what each early purchase does to it. The week and the thirty hours are commands
// in design/BALANCE.md, not tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tests/tools/sim/BotRun.h"
#include "tools/sim/CanteenBot.h"

namespace {

using canteen_sim::Policy;
using canteen_sim::Result;

const char* Name(Policy p) { return p == Policy::Tapper ? "tapper" : p == Policy::Greedy ? "greedy" : "idle"; }

// A player who taps what no one is hired for (the greedy bot: once a cashier is hired it leaves
// the bills to it). One who taps every bubble takes each bill before the cashier gets there:
// a tap does the job a worker is walking to.
TEST(BalanceTargets, APlayersFirstBillWithoutATapComesWithinThreeMinutes) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    BotRun run;
    run.policy = Policy::Greedy;
    run.seconds = 5 * 60;
    run.seed = seed;
    const Result r = run.Play();
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_GE(r.firstUntappedBill, 0) << "no bill paid by a cashier in five minutes";
    EXPECT_LE(r.firstUntappedBill, 180);
  }
}

// Each welcome-back of a run, weighed as eight hours' worth (the reward grows with the minutes
// away; a night is longer than that but the level's offline hours cap it) against what the
// restaurant earned a minute of play at its level on either side of the time away, must be
// worth 10 to 60 minutes of play; at least `weighed` of them must have such play to weigh them
// against.
void ExpectWelcomeBacksOfTenToSixtyMinutes(const BotRun& run, size_t weighed = 1) {
  const Result r = run.Play();
  size_t n = 0;
  for (const canteen_sim::WelcomeBack& back : r.welcomeBacks) {
    EXPECT_EQ(back.doubled, run.ads);
    if (back.activeIncome <= 0) continue;
    ++n;
    ASSERT_GT(back.paidMinutes, 0);
    const double minutes = back.EightHourMinutes();
    const std::string what = "level " + std::to_string(back.level) + ": " + std::to_string(back.coins) +
                             " coins for " + std::to_string(back.paidMinutes) + " min away, against " +
                             std::to_string(std::lround(back.activeIncome)) + " coins a minute";
    EXPECT_GE(minutes, 10) << what;
    EXPECT_LE(minutes, 60) << what;
  }
  EXPECT_GE(n, weighed) << "welcome-backs weighed, of " << r.welcomeBacks.size();
}

// The levels a first session ends on (2 to 4 in twenty minutes), after the first night, for the
// three ways of playing: the idle player earns least (its staff alone), the tapper most. And a
// player who watches every video the game offers, over the first two days of three sessions
// (levels 2 to 9): the reward is weighed without the video's double, against the minutes of play
// besides the videos (the day's first session is mostly videos).
TEST(BalanceTargets, TheWelcomeBackRewardAfterANightIsTenToSixtyMinutesOfPlay) {
  for (bool ads : {false, true})
    for (Policy policy : {Policy::Tapper, Policy::Greedy, Policy::Idle})
      for (uint64_t seed : {1u, 2u, 3u}) {
        BotRun run;
        run.policy = policy;
        run.days = 2;
        run.periods = ads ? 3 : 1;
        run.ads = ads;
        run.seed = seed;
        SCOPED_TRACE(std::string(Name(policy)) + (ads ? " with videos" : "") + ", seed " + std::to_string(seed));
        ExpectWelcomeBacksOfTenToSixtyMinutes(run, ads ? 2 : 1);
      }
}

// The top level with everything bought that coins and tickets buy: the restaurant earns the
// most it ever will, and the welcome-back must still be worth ten minutes of it (and the idle
// player's no more than an hour).
TEST(BalanceTargets, AtTheTopWithEverythingBoughtTheWelcomeBackIsTenToSixtyMinutesOfPlay) {
  const std::string top = canteen_sim::TopRestaurantProfile();
  for (Policy policy : {Policy::Tapper, Policy::Idle}) {
    BotRun run;
    run.policy = policy;
    run.days = 2;
    run.profile = top;
    SCOPED_TRACE(Name(policy));
    ExpectWelcomeBacksOfTenToSixtyMinutes(run);
  }
}

// The top level just reached, by a player who watches every video and so holds a few thousand
// food tickets: the nights of its first two days stay within the hour. (No offline decoration
// may be bought with tickets: those come with the videos whatever the restaurant earns, and
// three crowns for tickets the minute the top level opened made a night worth up to 104
// minutes of play.)
TEST(BalanceTargets, AtTheTopLevelJustReachedTheTicketsOfVideosBuyNoNightOverAnHourOfPlay) {
  const std::string reached = canteen_sim::CheapestFirstProfile(20, 5'000'000, 4'000);
  for (Policy policy : {Policy::Tapper, Policy::Idle}) {
    BotRun run;
    run.policy = policy;
    run.days = 2;
    run.periods = 3;
    run.ads = true;
    run.profile = reached;
    SCOPED_TRACE(Name(policy));
    ExpectWelcomeBacksOfTenToSixtyMinutes(run, 2);
  }
}

TEST(BalanceTargets, ATappingPlayerReachesLevelFiveWithinTheFirstHour) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    BotRun run;
    run.periods = 3;
    run.seed = seed;
    const Result r = run.Play();
    SCOPED_TRACE("seed " + std::to_string(seed));
    ASSERT_GE(r.levelAt.size(), 4u) << "level 5 not reached in three periods of twenty minutes";
    EXPECT_LE(r.levelAt[3], 60 * 60);
  }
}

// The first day (three periods of twenty minutes), with and without the online gifts, the
// sign-in and the mall's packs: play with them may be at most half as fast again. Once for a
// player who watches no videos, once for one who watches every video the game offers (the
// packs earned by videos, the online gift's multiplier, the doubled welcome-back; the run
// without gifts still doubles its welcome-back). Two measures: the highest level both reach on
// the first day comes at most 1.5 times later without them; and the level the player with them
// ends the first day on, the player without them reaches (playing on into the second day)
// within 1.5 times the play it took with them.
void ExpectGiftsSpeedTheFirstDayUpByAtMostHalf(bool ads) {
  for (uint64_t seed : {1u, 2u, 3u}) {
    BotRun with;
    with.policy = Policy::Greedy;
    with.periods = 3;
    with.seed = seed;
    with.ads = ads;
    BotRun without = with;
    without.gifts = false;
    without.days = 2;
    const Result a = with.Play(), b = without.Play();
    SCOPED_TRACE(std::string(ads ? "videos" : "no videos") + ", seed " + std::to_string(seed));
    const double day = with.periods * with.seconds;
    // levelAt[i] is level number i + 2; the levels the run without reached on the first day.
    const auto firstDay = static_cast<size_t>(
        std::count_if(b.levelAt.begin(), b.levelAt.end(), [day](double at) { return at <= day; }));
    const size_t reached = std::min(a.levelAt.size(), firstDay);
    ASSERT_GE(reached, 2u);
    const size_t both = reached - 1;
    EXPECT_LE(b.levelAt[both] / a.levelAt[both], 1.5)
        << "level " << both + 2 << " at " << a.levelAt[both] << " s with gifts, " << b.levelAt[both] << " s without";
    const size_t top = a.levelAt.size() - 1;
    ASSERT_GT(b.levelAt.size(), top) << "level " << top + 2 << " (" << a.levelAt[top]
                                      << " s with gifts) not reached in two days without";
    EXPECT_LE(b.levelAt[top] / a.levelAt[top], 1.5)
        << "level " << top + 2 << " at " << a.levelAt[top] << " s with gifts, " << b.levelAt[top] << " s without";
  }
}

TEST(BalanceTargets, GiftsSpeedTheFirstDayUpByAtMostHalf) { ExpectGiftsSpeedTheFirstDayUpByAtMostHalf(false); }

TEST(BalanceTargets, GiftsAndVideoPacksSpeedTheFirstDayUpByAtMostHalf) {
  ExpectGiftsSpeedTheFirstDayUpByAtMostHalf(true);
}

// One order in seven asks for a dish the player does not own, at its first-star price with the
// bill halved. Were that price far above the menu's, a few lucky orders would decide what an
// early session earns; in scale with it, the new restaurant (nothing bought, so only the
// guests' draws differ) earns about the same in twenty minutes whatever the seed.
TEST(BalanceTargets, TheFirstTwentyMinutesEarnAboutTheSameWhateverTheGuests) {
  int64_t least = INT64_MAX, most = 0;
  for (uint64_t seed : {1u, 2u, 3u, 4u}) {
    BotRun run;
    run.seconds = 20 * 60;
    run.seed = seed;
    run.maxPurchases = 0;
    const Result r = run.Play();
    ASSERT_GT(r.earned, 0) << "seed " << seed;
    least = std::min<int64_t>(least, r.earned);
    most = std::max<int64_t>(most, r.earned);
  }
  EXPECT_LE(static_cast<double>(most), 1.3 * static_cast<double>(least)) << least << " to " << most << " coins";
}

// Every purchase of a tapping player's first five minutes, in the order the bot makes them,
// against the same run without it: the same seed brings the same guests with the same orders,
// so what the restaurant earns over the next three minutes shows the purchase's own effect. It
// never falls; each level and each dish upgrade raises it. (Hires and their upgrades earn this
// player nothing: it taps every bubble at once, and a tap does the job a worker walks to.)
TEST(BalanceTargets, NoPurchaseOfATappingPlayersFirstMinutesLowersWhatTheRestaurantEarns) {
  constexpr double kFirst = 5 * 60, kAfter = 3 * 60;
  for (uint64_t seed : {1u, 2u, 3u}) {
    BotRun run;
    run.seconds = kFirst;
    run.seed = seed;
    const Result all = run.Play();
    ASSERT_GE(all.purchases.size(), 5u) << "seed " << seed;
    for (size_t n = 1; n <= all.purchases.size(); ++n) {
      const canteen_sim::Purchase& p = all.purchases[n - 1];
      SCOPED_TRACE("seed " + std::to_string(seed) + ", purchase " + std::to_string(n) + ": " + p.kind + " " +
                   p.id + " at " + std::to_string(p.playSeconds) + " s");
      BotRun without = run;
      without.seconds = std::ceil((p.playSeconds + kAfter) / 60) * 60;
      without.maxPurchases = static_cast<int>(n) - 1;
      BotRun with = without;
      with.maxPurchases = static_cast<int>(n);
      const Result a = without.Play(), b = with.Play();
      ASSERT_EQ(b.purchases.size(), n);
      ASSERT_EQ(b.purchases.back().id, p.id);
      EXPECT_GE(b.earned, a.earned);
      if (p.kind == "level" || p.kind == "dish-up") {
        EXPECT_GT(b.earned, a.earned);
      }
    }
  }
}

}  // namespace
