/*
 * Loads the level table and the saved level index, then answers what the current level is and
 * whether the next one is within reach. Init has to run before curLevel, which needs at least one
 * row to return.
 */
#include "data/models/Restaurant.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/DecorationPart.h"
#include "data/models/Dish.h"
#include "data/models/Staff.h"
#include "data/tables/LocalTables.h"
#include "data/tables/TableError.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"

namespace {
const char* const kLevelKey = "Restaurant";
}

void Restaurant::Init() {
  LocalRestaurant table = LoadLocal<LocalRestaurant>();
  if (table.data.empty())
    throw TableError(LocalRestaurant::Path() + ".json", -1, "the level table has no rows");
  int stored = eng::Prefs::GetInt(kLevelKey, 0);
  int last = static_cast<int>(table.data.size()) - 1;
  // A stored level outside the table (damaged store, shorter table) would index past it.
  if (stored < 0 || stored > last) {
    eng::Log::Warning("Restaurant: stored level " + std::to_string(stored) + " outside the level table");
    stored = std::clamp(stored, 0, last);
  }
  // Both members are assigned only after the checks above, so the throw on an empty table leaves
  // the previous state in place.
  data = std::move(table.data);
  level = stored;
}

void Restaurant::SetLevel(int value) {
  level = value;
  eng::Prefs::SetInt(kLevelKey, value);
}

const RestaurantData& Restaurant::curLevel() const {
  int last = static_cast<int>(data.size()) - 1;
  // SetLevel stores its value as given, so the index is limited here: with 5 rows, level 7 reads
  // row 4.
  return data[static_cast<size_t>(std::clamp(level, 0, last))];
}

bool Restaurant::IsCouldUpgrade() const {
  // This test must come first, because on the last row level + 1 would index past the table.
  if (IsMaxLevel()) return false;
  const RestaurantData& next = data[static_cast<size_t>(level + 1)];
  return DataManager::GetModle<DecorationPart>().totalScore >= next.facilityScore &&
         DataManager::GetModle<Staff>().totalScore >= next.serveScore &&
         DataManager::GetModle<Dish>().totalScore >= next.foodScore;
}
