/*
 * Tracks ownership of one decoration and decides from the restaurant level and its predecessor
 * whether it is unlocked.
 */
#include "data/models/DecorationHindle.h"

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/Restaurant.h"
#include "data/store/SPrefs.h"

DecorationHindle::DecorationHindle(DecorationData row, int rowIndex)
    : data(std::move(row)), index(rowIndex), OwnIndex("DecorationIsOwn" + data.id) {
  isOwn = SPrefs::GetBool(OwnIndex, data.price == 0);
}

void DecorationHindle::SetIsOwn(bool value) {
  isOwn = value;
  SPrefs::SetBool(OwnIndex, value);
}

bool DecorationHindle::IsUnlock() const {
  if (DataManager::GetModle<Restaurant>().curLevel().level < data.roomLevelUnlock) return false;
  // Tested before the lookup, since "0" means no predecessor. Otherwise only the direct
  // predecessor counts, and an id without a row keeps the item locked.
  if (data.unlock == "0") return true;
  const DecorationHindle* before = DataManager::GetModle<Decoration>().GetDecoration(data.unlock);
  return before && before->IsOwn();
}
