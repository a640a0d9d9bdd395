#pragma once
// Small calls every reward window shares: paying a reward with its coin burst, the
// restaurant's level, the texts and the rewarded video.
#include <cstdint>
#include <functional>
#include <string>

#include "data/common/GameEnums.h"

namespace RewardCalls {
// Credits `amount` of `currency` and plays the coin burst for it (with the +N panel when
// `withPanel`). False (nothing paid) for a refused deal.
bool Pay(int64_t amount, Currency currency, bool withPanel = false);
// The coin burst alone, for an amount already credited.
void Burst(int64_t amount, Currency currency, bool withPanel = false);
// The current level row's level number (1 for the first row) and level index (0).
int LevelNumber();
int LevelIndex();
// "mm:ss" of whole seconds (minutes may pass 59).
std::string MinutesSeconds(int64_t seconds);
// An amount as the balances show it (1.25K, 3.4M, ...).
std::string Amount(int64_t amount);
}  // namespace RewardCalls
