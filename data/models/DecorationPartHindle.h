#pragma once
// One decoration slot and what is placed in it.
#include <string>

#include "data/tables/DecorationPartData.h"

class DecorationPartHindle {
 public:
  // Loads the placed id; a slot never stored holds its first candidate when that is
  // owned, else nothing ("-1"). Needs the decoration catalogue built.
  explicit DecorationPartHindle(DecorationPartData row);

  DecorationPartData data;
  std::string decoration = "-1";  // placed id, "-1" = empty
  std::string DecorationIndex;    // "Decoration" + area name + slot name

  bool IsUnlock() const { return decoration != "-1"; }
  const std::string& Decoration() const { return decoration; }
  void SetDecoration(const std::string& id);
  // The next candidate to buy: the first candidate for an empty slot, else the first
  // candidate not owned; "" when every candidate up to the first empty entry (or the
  // first id with no decoration row) is owned.
  std::string GetNextUnlockId() const;
};

// "OutDoor", "HouseIn", "kitchen", "Backyard", "None".
const char* RoomName(Room room);
