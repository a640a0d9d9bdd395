#pragma once
// The outfit catalogue. Needs the staff catalogue built first (default outfits).
#include <string>

#include "data/models/ClothHindle.h"
#include "data/models/Modle.h"
#include "data/models/OrderedMap.h"

class Cloth : public Modle {
 public:
  OrderedMap<std::string, ClothHindle> data;  // by id, table order

  void Init() override;
};
