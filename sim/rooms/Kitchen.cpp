/*
 * Binds the kitchen's furniture, maps its decoration slots to single pieces and hands the chef's
 * figure to the home screen. The hand-over starts in OnInit after the base set-up has found the
 * chef, and is retried frame by frame until the home screen takes it.
 */
#include "sim/rooms/Kitchen.h"

#include "engine/core/Node.h"
#include "sim/rooms/RoomMgr.h"

void Kitchen::Bind() {
  floor = FindOrnament("floor");
  wall = FindOrnament("wall");
  cookTable = FindOrnament("cookTable");
  cuttingTable = FindOrnament("cuttingTable");
  dishWasher = FindOrnament("dishWasher");
  cookBench = FindOrnament("cookBench");
  freezer = FindOrnament("freezer");
  if (!chef && content) chef = content->FindDeep("Chef");
  BindRoomButton("BtnHouse", Room::HouseIn);
  BindRoomButton("BtnBackyard", Room::Backyard);
}

std::vector<Ornament*> Kitchen::Furniture(int type) {
  Ornament* o = nullptr;
  switch (type) {
    case 0:
      o = floor;
      break;
    case 1:
      o = wall;
      break;
    case 2:
      o = cookBench;
      break;
    case 3:
      o = cuttingTable;
      break;
    case 4:
      o = dishWasher;
      break;
    case 5:
      o = cookTable;
      break;
    case 6:
      o = freezer;
      break;
    default:
      break;
  }
  // Unknown types and pieces that weren't found both leave `o` null and give an empty list.
  return o ? std::vector<Ornament*>{o} : std::vector<Ornament*>{};
}

void Kitchen::OnInit() {
  BaseRoom::OnInit();
  // Has to follow the base call, whose set-up runs Bind and so finds the chef.
  if (chef && GetNode()->ActiveInHierarchy()) StartRoutine(HandChefToHome());
}

eng::Routine Kitchen::HandChefToHome() {
  // The home screen opens during the same start; it takes the chef once it is there.
  while (true) {
    auto& give = RoomMgr::Hooks().homeAddChef;
    // An unset hook ends the routine at once; a hook that returns false is asked again next frame.
    // The hook is fetched anew on each pass, so a replaced one is picked up.
    if (!give || give(chef)) co_return;
    co_await eng::NextFrame();
  }
}

// The chef counts as needing the player for as long as its own node is switched on, whatever the
// workers do.
bool Kitchen::HasMoyu() { return BaseRoom::HasMoyu() || (chef && chef->ActiveSelf()); }

void Kitchen::EnterHouse() { EnterRoom(Room::HouseIn); }
void Kitchen::EnterBackYard() { EnterRoom(Room::Backyard); }
