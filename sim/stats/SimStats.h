#pragma once
// Counters of what happened in the restaurant, for the headless game's report and the
// flow tests. The actors count their own events here; nothing in the game reads them.
#include <cstdint>
#include <string>

struct SimStats {
  int64_t groupsArrived = 0;     // groups created on the street (not passers-by)
  int64_t groupsSeated = 0;      // groups whose last member sat down at a table
  int64_t groupsTurnedAway = 0;  // groups that found neither table nor bench
  int64_t groupsGaveUp = 0;      // groups that left a bench when their patience ran out
  int64_t tablesPaidByCashier = 0;
  int64_t tablesPaidByTap = 0;
  int64_t billCoins = 0;  // coins credited for bills (cashier and bill window)
  int64_t rubbishSpawned = 0;
  int64_t rubbishSwept = 0;     // pieces taken off the floor
  int64_t sweepsPaid = 0;       // sweeps paid: two cleaners sent to one piece are both paid
  int64_t sweepCoins = 0;       // coins credited for swept rubbish
  int64_t staffIdleEvents = 0;  // a worker started idling ("Moyu")
  int64_t idleRewardCoins = 0;  // coins of idle rewards collected by a tap

  static SimStats& Inst();
  static void Reset();

  // The counters plus the balances and the restaurant level, as a JSON object text.
  static std::string ReportJson();
};
