/*
 * Keeps a dish's level and sales in step with Prefs and reads scores and prices by level.
 */
#include "data/models/DishHindle.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/Prefs.h"

DishHindle::DishHindle(DishData row, int defaultLevel)
    : data(std::move(row)), levelIndex("Dish_Level" + data.id), saleIndex("Dish_Sale" + data.id) {
  sale = eng::Prefs::GetInt(saleIndex, 0);
  level = eng::Prefs::GetInt(levelIndex, defaultLevel);
  // Levels index the five-element price and score arrays.
  if (level < -1 || level > 4) {
    eng::Log::Warning("Dish: stored level " + std::to_string(level) + " of " + data.id + " out of range");
    // Only the value in memory is corrected; the stored one stays until SetLevel writes.
    level = std::clamp(level, -1, 4);
  }
}

void DishHindle::SetLevel(int value) {
  // Clamping keeps later array reads in range: 7 is stored as 4.
  level = std::clamp(value, -1, 4);
  eng::Prefs::SetInt(levelIndex, level);
}

void DishHindle::SetSale(int value) {
  sale = value;
  eng::Prefs::SetInt(saleIndex, value);
}

int DishHindle::Score() const { return IsUnlock() ? data.scores[static_cast<size_t>(level)] : 0; }

int DishHindle::SoldPrice() const { return data.soldPrice[static_cast<size_t>(IsUnlock() ? level : 0)]; }

int DishHindle::UpgradeCost() const {
  if (IsMax()) return 0;
  // Level -1 reads entry 0, the price of first getting the dish, and level 3 reads entry 4, the
  // last.
  return data.upgradePrice[static_cast<size_t>(level + 1)];
}
