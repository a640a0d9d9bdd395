#pragma once
// The restaurant a long-time player has, as a store profile: every worker hired and the
// tutorial behind them; with `decorated` every decoration slot holding the last decoration of
// its row in the table (owned), with `topLevel` the highest restaurant level. Built from the
// shipped tables, so it follows them. Needs DataManager::Init done.
#include <map>
#include <string>
#include <utility>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPartHindle.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"

namespace bench {

inline std::string FullRestaurantProfile(bool decorated, bool topLevel) {
  std::map<std::string, std::string> slots;  // slot key -> last decoration of that slot
  for (const DecorationHindle* d : DataManager::GetModle<Decoration>().data)
    slots[std::string("Decoration") + RoomName(d->data.room) + d->data.part] = d->data.id;
  std::string p = "{\"Guide_PassRubbish\": 1, \"Guide_PassLevel\": 1";
  if (decorated)
    for (const auto& [key, id] : slots)
      p += ", \"" + key + "\": \"" + id + "\", \"DecorationIsOwn" + id + "\": 1";
  for (const StaffHindle* s : DataManager::GetModle<Staff>().data)
    p += ", \"Staff_Level" + s->data.id + "\": 0";
  if (topLevel)
    p += ", \"Restaurant\": " + std::to_string(DataManager::GetModle<Restaurant>().data.size() - 1);
  return p + "}";
}

}  // namespace bench
