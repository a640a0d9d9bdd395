#pragma once
// Every decoration item of the game.
#include <string>

#include "data/models/DecorationHindle.h"
#include "data/models/Modle.h"
#include "data/models/OrderedMap.h"

class Decoration : public Modle {
 public:
  OrderedMap<std::string, DecorationHindle> data;  // by id, table order

  void Init() override;
  // Nullptr, with the error "Decoration 未知id---" + id logged, for an unknown id.
  DecorationHindle* GetDecoration(const std::string& id) const;
};
