/*
 * Holds which decoration fills one slot, restores it from Prefs and finds the next candidate to
 * buy.
 */
#include "data/models/DecorationPartHindle.h"

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "engine/store/Prefs.h"

const char* RoomName(Room room) {
  switch (room) {
    case Room::OutDoor:
      return "OutDoor";
    case Room::HouseIn:
      return "HouseIn";
    case Room::kitchen:
      return "kitchen";
    case Room::Backyard:
      return "Backyard";
    case Room::None:
      return "None";
  }
  return "None";
}

DecorationPartHindle::DecorationPartHindle(DecorationPartData row)
    : data(std::move(row)), DecorationIndex(std::string("Decoration") + RoomName(data.room) + data.part) {
  // HasKey separates a stored "-1" from a slot never stored, so a slot saved as empty stays empty.
  // The default below is not written back, so it is worked out again on each load until
  // SetDecoration stores an id.
  if (eng::Prefs::HasKey(DecorationIndex)) {
    decoration = eng::Prefs::GetString(DecorationIndex, "-1");
    return;
  }
  // The global qualifier is needed because the member function Decoration() hides the class name
  // here.
  const DecorationHindle* first = DataManager::GetModle<::Decoration>().data.Find(data.decorationes[0]);
  decoration = first && first->IsOwn() ? first->data.id : "-1";
}

void DecorationPartHindle::SetDecoration(const std::string& id) {
  decoration = id;
  eng::Prefs::SetString(DecorationIndex, id);
}

std::string DecorationPartHindle::GetNextUnlockId() const {
  if (!IsUnlock()) return data.decorationes[0];
  const auto& catalogue = DataManager::GetModle<::Decoration>().data;
  for (const std::string& id : data.decorationes) {
    const DecorationHindle* candidate = id.empty() ? nullptr : catalogue.Find(id);
    if (!candidate) return "";
    // With candidates a, b, c and only a owned, a filled slot returns b.
    if (!candidate->IsOwn()) return id;
  }
  return "";
}
