/*
 * Groups the decoration slots by area and sums the score and effect values of what is placed in
 * them. Init builds the slots and then counts the score. Both sums read the Decoration catalogue,
 * which must be filled first. totalScore is a stored result that changes only when CountScore
 * runs, while CountFunc adds up afresh on each call.
 */
#include "data/models/DecorationPart.h"

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/tables/LocalTables.h"
#include "data/tables/TableError.h"

void DecorationPart::Init() {
  LocalDecorationPart table = LoadLocal<LocalDecorationPart>();
  // Checking every row before building means a bad room throws with the old data intact, and the
  // area lookup below cannot return null.
  for (size_t i = 0; i < table.data.size(); ++i) {
    Room room = table.data[i].room;
    if (room != Room::OutDoor && room != Room::HouseIn && room != Room::kitchen) {
      throw TableError(LocalDecorationPart::Path() + ".json", static_cast<int>(i),
                       std::string("slot in room ") + RoomName(room) + ", which has no decoration slots");
    }
  }
  OrderedMap<Room, Slots> areas;
  for (Room room : {Room::OutDoor, Room::HouseIn, Room::kitchen}) areas.Add(room, std::make_unique<Slots>());
  for (DecorationPartData& row : table.data) {
    Slots* slots = areas.Find(row.room);
    int type = row.type;
    slots->Add(type, std::make_unique<DecorationPartHindle>(std::move(row)));  // types are unique per area
  }
  data = std::move(areas);
  CountScore();
}

void DecorationPart::CountScore() {
  const auto& catalogue = DataManager::GetModle<Decoration>().data;
  int total = 0;
  for (const Slots* slots : data)
    for (const DecorationPartHindle* slot : *slots) {
      if (!slot->IsUnlock()) continue;
      // Find skips an unknown id silently, whereas CountFunc uses GetDecoration, which logs it.
      if (const DecorationHindle* placed = catalogue.Find(slot->decoration)) total += placed->data.score;
    }
  totalScore = total;
}

float DecorationPart::CountFunc(DecorationFunc func) const {
  const Decoration& decorations = DataManager::GetModle<Decoration>();
  float total = 0;
  for (const Slots* slots : data)
    for (const DecorationPartHindle* slot : *slots) {
      if (!slot->IsUnlock()) continue;
      const DecorationHindle* placed = decorations.GetDecoration(slot->decoration);  // logs an unknown id
      // Only matching effects add up: slots worth 0.5 and 0.25 for func give 0.75.
      if (placed && placed->data.decorationFunc == func) total += placed->data.funcValue;
    }
  return total;
}
