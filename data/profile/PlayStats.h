#pragma once
// The player's statistics: what happened in this save since the first start of a game that
// counts them ("Stats_Since"). Each counter lives in the store under its own key and is
// written the moment its event happens, so it travels with the save (and its export).
//
// Each event is counted at the one place it happens: a bill in Table::Account, an earning in
// PlayerInfo::CoinDeal, a rewarded video in ScriptMain::VideoAdDone, time and days in the
// controller's frame. Windows only read.
#include <cstdint>

#include "data/common/GameEnums.h"
#include "engine/base/DateTime.h"

class PlayStats {
 public:
  struct Totals {
    eng::DateTime since;    // first start counted (MinValue before any)
    int64_t playSeconds = 0;
    int64_t days = 0;       // calendar days the game ran on
    int64_t guests = 0;     // guests whose bill was paid
    int64_t billsByStaff = 0;
    int64_t billsByHand = 0;
    int64_t coinsEarned = 0;
    int64_t ticketsEarned = 0;
    int64_t dishesSold = 0;  // portions
    int64_t bestBill = 0;    // the largest bill, in coins
    int64_t adsWatched = 0;  // rewarded videos watched to the end
  };

  // The counters as stored now.
  static Totals Read();

  // Each start of the game: stamps "Stats_Since" the first time and counts today.
  static void Start();
  // Time the game ran; whole seconds are stored (the fraction waits in memory). Also counts a
  // new day when midnight passes while the game runs.
  static void AddPlayTime(double seconds);
  // One bill paid: by a cashier or tapped by the player, its guests, portions and coins.
  static void Bill(bool byHand, int guests, int dishes, int64_t coins);
  // A gain of a balance (any positive deal).
  static void Earned(int64_t amount, Currency currency);
  // A rewarded video watched to the end.
  static void AdWatched();

  // Forgets the fraction of a second not yet stored.
  static void ResetForTests();

  static constexpr const char* kSince = "Stats_Since";
  static constexpr const char* kLastDay = "Stats_LastDay";
  static constexpr const char* kPlaySeconds = "Stats_PlaySeconds";
  static constexpr const char* kDays = "Stats_Days";
  static constexpr const char* kGuests = "Stats_Guests";
  static constexpr const char* kBillsByStaff = "Stats_BillsStaff";
  static constexpr const char* kBillsByHand = "Stats_BillsHand";
  static constexpr const char* kCoinsEarned = "Stats_CoinsEarned";
  static constexpr const char* kTicketsEarned = "Stats_TicketsEarned";
  static constexpr const char* kDishesSold = "Stats_DishesSold";
  static constexpr const char* kBestBill = "Stats_BestBill";
  static constexpr const char* kAdsWatched = "Stats_Ads";
};
