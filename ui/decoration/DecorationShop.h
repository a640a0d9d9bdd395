#pragma once
// Buying and placing decorations. `Buy` is the one call a tap and the balance bot go
// through: it checks, charges, grants and stores, in that order, then places the
// decoration; nothing is granted unless the charge went through.
#include <string>

#include "data/common/GameEnums.h"

class DecorationHindle;
class DecorationPartHindle;

enum class DecorationDeal {
  Done = 0,
  Short = 1,    // the balance does not cover the price: nothing changed
  Locked = 2,   // the previous decoration or the restaurant level is missing
  Owned = 3,    // bought before (use it instead)
  Unknown = 4,  // no such decoration, or not a candidate of the slot
};

class DecorationShop {
 public:
  // Buys `deco` for `slot` and places it there.
  static DecorationDeal Buy(DecorationHindle* deco, DecorationPartHindle* slot);
  // Places an owned candidate in its slot: stored, shown in the room at once, scores and
  // red dots refreshed. False when it is not owned or not a candidate of the slot.
  static bool Use(DecorationHindle& deco, DecorationPartHindle& slot);

  // The slot a decoration belongs to (its area and slot name), or nullptr.
  static DecorationPartHindle* SlotOf(const DecorationHindle& deco);
  // Position of `id` among the slot's candidates, or -1.
  static int CandidateIndex(const DecorationPartHindle& slot, const std::string& id);
  // The number of candidates the slot names (up to the first empty entry).
  static int CandidateCount(const DecorationPartHindle& slot);
  // A price as the strip and the decoration window show it: thousands with "k" above
  // 1,000,000 ("2,500k"), else in full ("12,000"), the digits in groups of three.
  static std::string PriceText(int64_t price);
  // The name a player reads for a slot: the text of "deco_part_" + its slot id in the player's
  // language; the slot id itself when the text table has none.
  static std::string SlotName(const DecorationPartHindle& slot);
  // The dining-table slots of the hall (a first table there seats a waiting group).
  static bool IsDiningTable(Room room, int type);
};
