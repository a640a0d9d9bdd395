/*
 * Keeps one staff member's level and outfit in step with the store and computes price, score and
 * effect from them. Level -1 means not hired, and the formulas count upgrades from level 0.
 */
#include "data/models/StaffHindle.h"

#include <algorithm>

#include "data/models/Cloth.h"
#include "data/models/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"

// data is declared before the two key strings, so it is already built when they read data.id; row
// has been moved from by then.
StaffHindle::StaffHindle(StaffData row, int rowIndex)
    : data(std::move(row)),
      index(rowIndex),
      LevelIndex("Staff_Level" + data.id),
      ClothIndex("Staff_Cloth" + data.id) {
  level = eng::Prefs::GetInt(LevelIndex, -1);
  if (level < -1 || level > 9) {
    eng::Log::Warning("Staff: stored level " + std::to_string(level) + " of " + data.id + " out of range");
    level = std::clamp(level, -1, 9);
  }
  clothId = eng::Prefs::GetString(ClothIndex, data.defaultCloth);
}

void StaffHindle::SetLevel(int value) {
  level = std::clamp(value, -1, 9);
  eng::Prefs::SetInt(LevelIndex, level);
}

int StaffHindle::Price() const {
  if (!IsUnlock()) return data.price;
  // At level 0 the upgrade costs upgradePrice alone; with upgradePrice 100 and upgradeLevel 20,
  // level 3 costs 160.
  return data.upgradePrice + level * data.upgradeLevel;
}

int StaffHindle::Score() const {
  if (!IsUnlock()) return 0;
  int bonus = 0;
  // An outfit id with no row gives no bonus (the validator reports such tables).
  if (DataManager::HasModle<Cloth>()) {
    if (const ClothHindle* cloth = DataManager::GetModle<Cloth>().data.Find(clothId))
      bonus = cloth->data.service;
  }
  return data.score + level * data.upgradeScoreLevel + bonus;
}

float StaffHindle::Work() const {
  if (!IsUnlock()) return 0;
  return data.work + data.upgradeWorkLevel * static_cast<float>(level);
}

float StaffHindle::NextWork() const {
  // There is no hire check here: at level -1 the factor is 0, which gives the base value the
  // worker will have once hired.
  return data.work + data.upgradeWorkLevel * static_cast<float>(level + 1);
}

int StaffHindle::NextScore() const { return data.score + data.upgradeScoreLevel * (level + 1); }

void StaffHindle::SetClothId(const std::string& value) {
  clothId = value;
  eng::Prefs::SetString(ClothIndex, value);
}

MoyuAward StaffHindle::Award() const {
  if (data.moyuAwards.empty()) return MoyuAward{};
  float r = eng::Random::Inst().Value();
  float sum = 0;
  // With rates 0.2 and 0.3, a draw of 0.4 passes the first sum and takes the second reward at 0.5,
  // while 0.8 exceeds both and falls back to the first.
  for (const MoyuAward& award : data.moyuAwards) {
    sum += award.rate;
    if (r < sum) return award;
  }
  return data.moyuAwards.front();
}
