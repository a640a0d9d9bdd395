/*
 * Credits rewards through the player's balance and shows them through the coin burst, with the
 * restaurant level and text helpers the windows share. The payment comes first and the burst only
 * illustrates it, so a missing burst object never undoes a credit.
 */
#include "progress/rewards/RewardCalls.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "data/format/DataTool.h"
#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "sim/rubbish/CoinCollect.h"

namespace RewardCalls {

bool Pay(int64_t amount, Currency currency, bool withPanel) {
  // Negative amounts are turned away before the balance is touched. Zero still goes through
  // CoinDeal and can return true, but Burst then shows nothing.
  if (amount < 0 || !PlayerInfo::Inst().CoinDeal(amount, currency)) return false;
  Burst(amount, currency, withPanel);
  return true;
}

void Burst(int64_t amount, Currency currency, bool withPanel) {
  CoinCollect* burst = CoinCollect::Inst;
  if (!burst || amount <= 0) return;
  // The burst only shows the amount (its icon count is capped), so a huge one is clamped.
  const int shown = static_cast<int>(std::min<int64_t>(amount, INT_MAX));
  if (withPanel)
    burst->BoombToCollectCoin(shown, currency, nullptr);
  else
    burst->BoombToCollect(shown, currency, nullptr);
}

int LevelNumber() {
  // Both the model and its rows must be there before curLevel() is read; until then the answer is
  // level 1.
  if (!DataManager::HasModle<Restaurant>()) return 1;
  const Restaurant& r = DataManager::GetModle<Restaurant>();
  return r.data.empty() ? 1 : r.curLevel().level;
}

int LevelIndex() { return DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0; }

std::string MinutesSeconds(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  // Minutes are not wrapped into hours: 3725 seconds gives "62:05".
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return buf;
}

std::string Amount(int64_t amount) { return DataTool::FormatCurrency(amount, 2); }

}  // namespace RewardCalls
