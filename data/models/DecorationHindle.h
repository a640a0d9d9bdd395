#pragma once
// One decoration item and whether the player owns it.
#include <string>

#include "data/tables/DecorationData.h"

class DecorationHindle {
 public:
  DecorationHindle(DecorationData row, int rowIndex);

  DecorationData data;
  int index = 0;         // row index in the table
  std::string OwnIndex;  // "DecorationIsOwn" + id
  bool isOwn = false;    // default: free decorations are owned

  bool IsOwn() const { return isOwn; }
  void SetIsOwn(bool value);
  // May be bought now: the restaurant's level number reaches `roomLevelUnlock` and the
  // decoration named by `unlock` ("0" = none) is owned.
  bool IsUnlock() const;
};
