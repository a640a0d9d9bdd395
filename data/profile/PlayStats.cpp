/*
 * Keeps running counters in the store, each raised by a read, a capped add and a write. Play time
 * is the exception: fractions gather in memory until a whole second is complete. CountDay runs at
 * the start and with each stored play time, and the last counted date keeps a day from counting
 * twice.
 */
#include "data/profile/PlayStats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/store/SPrefs.h"
#include "engine/store/Prefs.h"

namespace {

double g_playFraction = 0.0;  // seconds played not yet stored

// A negative stored value reads as 0, so a counter never shows or builds on one.
int64_t Stored(const char* key) { return std::max<int64_t>(0, SPrefs::GetLong(key, 0)); }

void Add(const char* key, int64_t amount) {
  if (amount <= 0) return;
  const int64_t now = Stored(key);
  // The room left is checked before adding, since signed overflow is undefined; a full counter
  // stays at the maximum.
  const int64_t next = now > std::numeric_limits<int64_t>::max() - amount ? std::numeric_limits<int64_t>::max()
                                                                          : now + amount;
  SPrefs::SetLong(key, next);
}

// Counts today once; a clock set back to an earlier day counts nothing.
void CountDay() {
  const eng::DateTime last = SPrefs::GetDateTime(PlayStats::kLastDay, eng::DateTime::MinValue());
  const eng::DateTime today = eng::DateTime::Today();
  // With 5 March stored, a clock set back to 4 March counts nothing, and neither does 5 March
  // again; 6 March is the next day counted.
  if (eng::Prefs::HasKey(PlayStats::kLastDay) && last.Date() >= today) return;
  Add(PlayStats::kDays, 1);
  SPrefs::SetDateTime(PlayStats::kLastDay, today);
}

}  // namespace

PlayStats::Totals PlayStats::Read() {
  Totals t;
  t.since = SPrefs::GetDateTime(kSince, eng::DateTime::MinValue());
  t.playSeconds = Stored(kPlaySeconds);
  t.days = Stored(kDays);
  t.guests = Stored(kGuests);
  t.billsByStaff = Stored(kBillsByStaff);
  t.billsByHand = Stored(kBillsByHand);
  t.coinsEarned = Stored(kCoinsEarned);
  t.ticketsEarned = Stored(kTicketsEarned);
  t.dishesSold = Stored(kDishesSold);
  t.bestBill = Stored(kBestBill);
  t.adsWatched = Stored(kAdsWatched);
  return t;
}

void PlayStats::Start() {
  if (!eng::Prefs::HasKey(kSince)) SPrefs::SetDateTime(kSince, eng::DateTime::Now());
  CountDay();
}

void PlayStats::AddPlayTime(double seconds) {
  // Written as a negation so that NaN is turned away too, which would otherwise stay in the sum
  // for good.
  if (!(seconds > 0.0)) return;
  g_playFraction += seconds;
  if (g_playFraction < 1.0) return;
  // A waiting 0.75 plus 1.5 makes 2.25: 2 seconds are stored and 0.25 waits for the next call.
  const double whole = std::floor(g_playFraction);
  g_playFraction -= whole;
  Add(kPlaySeconds, static_cast<int64_t>(whole));
  CountDay();
}

void PlayStats::Bill(bool byHand, int guests, int dishes, int64_t coins) {
  Add(byHand ? kBillsByHand : kBillsByStaff, 1);
  Add(kGuests, guests);
  Add(kDishesSold, dishes);
  // This is a maximum and not a sum, so an equal or smaller bill writes nothing.
  if (coins > Stored(kBestBill)) SPrefs::SetLong(kBestBill, coins);
}

void PlayStats::Earned(int64_t amount, Currency currency) {
  Add(currency == Currency::Coin ? kCoinsEarned : kTicketsEarned, amount);
}

void PlayStats::AdWatched() { Add(kAdsWatched, 1); }

void PlayStats::ResetForTests() { g_playFraction = 0.0; }
