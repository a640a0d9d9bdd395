#pragma once
// One outfit and whether the player owns it.
#include <string>

#include "data/tables/ClothData.h"

class ClothHindle {
 public:
  // `isDefault`: the outfit is its staff member's default one, owned from the start.
  ClothHindle(ClothData row, bool isDefault);

  ClothData data;
  std::string ownIndex;  // "Cloth_" + id
  bool isOwn = false;

  bool IsOwn() const { return isOwn; }
  void SetIsOwn(bool value);
};
