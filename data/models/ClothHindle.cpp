/*
 * Mirrors one outfit's ownership flag between memory and SPrefs; the default applies until
 * something is stored.
 */
#include "data/models/ClothHindle.h"

#include "data/store/SPrefs.h"

ClothHindle::ClothHindle(ClothData row, bool isDefault) : data(std::move(row)), ownIndex("Cloth_" + data.id) {
  isOwn = SPrefs::GetBool(ownIndex, isDefault);
}

void ClothHindle::SetIsOwn(bool value) {
  isOwn = value;
  SPrefs::SetBool(ownIndex, value);
}
