/*
 * Ties the dining hall's decoration slot numbers to the furniture found by node name. Bind fills
 * the fields during the base set-up, and Furniture then answers the base class's ChangeFace and
 * OrnamentInit with the pieces for a slot. The numbers in the switch must match the slot types in
 * the decoration data, since nothing else links the two.
 */
#include "sim/rooms/House.h"

#include "engine/core/Node.h"
#include "sim/rooms/RoomMgr.h"

void House::Bind() {
  wall = FindOrnament("wall");
  floor = FindOrnament("floor");
  window = FindOrnaments("window");
  barCounter = FindOrnament("barCounter");
  takeMeal = FindOrnament("takeMeal");
  tableCommons = FindOrnaments("TableCommon");
  doorMat = FindOrnament("doorMat");
  slogan1 = FindOrnament("slogan1");
  slogan2 = FindOrnament("slogan2");
  poster1 = FindOrnament("poster1");
  poster2 = FindOrnament("poster2");
  banner = FindOrnament("banner");
  winCabinet = FindOrnament("winCabinet");
  fans = FindOrnaments("fan");
  tableIntervals = FindOrnaments("TableInterval");
  pingfeng = FindOrnaments("pingfeng");
  kitchenDoorMat = FindOrnament("kitchenDoorMat");
  BindRoomButton("BtnOutDoor", Room::OutDoor);
  BindRoomButton("BtnKitchen", Room::kitchen);
}

std::vector<Ornament*> House::Furniture(int type) {
  // A piece that wasn't found becomes an empty list, so callers have no null entry to deal with.
  auto one = [](Ornament* o) { return o ? std::vector<Ornament*>{o} : std::vector<Ornament*>{}; };
  auto at = [](const std::vector<Ornament*>& v, int i) {
    // The bounds check covers a hall with fewer tables than slots: the extra slots simply map to
    // nothing.
    return i >= 0 && i < static_cast<int>(v.size()) && v[i] ? std::vector<Ornament*>{v[i]}
                                                            : std::vector<Ornament*>{};
  };
  switch (type) {
    case 0:
      return one(wall);
    case 1:
      return one(floor);
    case 2:
      return window;
    case 3:
      return one(barCounter);
    case 4:
      return one(takeMeal);
    // One slot dresses both mats, and either may be missing without losing the other.
    case 11: {
      std::vector<Ornament*> mats = one(doorMat);
      if (kitchenDoorMat) mats.push_back(kitchenDoorMat);
      return mats;
    }
    case 12:
      return one(slogan1);
    case 13:
      return one(slogan2);
    case 14:
      return one(poster1);
    case 15:
      return one(poster2);
    case 16:
      return one(banner);
    case 17:
      return one(winCabinet);
    case 18:
      return fans;
    case 27:
      return pingfeng;
    default:
      // Each table has its own slot, counted from 0: type 7 is index 2, the node "TableCommon3".
      if (type >= 5 && type <= 10) return at(tableCommons, type - 5);
      // The same for the second run: type 19 is "TableInterval1" and type 26 is index 7,
      // "TableInterval8".
      if (type >= 19 && type <= 26) return at(tableIntervals, type - 19);
      return {};
  }
}

void House::EnterOutDoor() { EnterRoom(Room::OutDoor); }
void House::Enterkitchen() { EnterRoom(Room::kitchen); }
