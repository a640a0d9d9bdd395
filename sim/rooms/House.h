#pragma once
// The dining hall: tables, counter, pass and the hall's decorations.
//
// Template component "House": { "room": "HouseIn", "initPos": ... }. Furniture is found
// by node name under the strip: "wall", "floor", "window1".., "barCounter", "takeMeal",
// "TableCommon1".."6", "doorMat", "slogan1", "slogan2", "poster1", "poster2", "banner",
// "winCabinet", "fan1".., "TableInterval1".."8", "pingfeng1".., "kitchenDoorMat". Buttons
// "BtnOutDoor" and "BtnKitchen" under the room lead to the neighbours.
#include <vector>

#include "sim/rooms/BaseRoom.h"

class House : public BaseRoom {
 public:
  Ornament* wall = nullptr;
  Ornament* floor = nullptr;
  std::vector<Ornament*> window;
  Ornament* barCounter = nullptr;
  Ornament* takeMeal = nullptr;
  std::vector<Ornament*> tableCommons;  // the six TableCommon tables
  Ornament* doorMat = nullptr;
  Ornament* slogan1 = nullptr;
  Ornament* slogan2 = nullptr;
  Ornament* poster1 = nullptr;
  Ornament* poster2 = nullptr;
  Ornament* banner = nullptr;
  Ornament* winCabinet = nullptr;
  std::vector<Ornament*> fans;
  std::vector<Ornament*> tableIntervals;  // the eight TableInterval tables
  std::vector<Ornament*> pingfeng;
  Ornament* kitchenDoorMat = nullptr;

  House() { room = Room::HouseIn; }
  std::vector<Ornament*> Furniture(int type) override;
  void EnterOutDoor();
  void Enterkitchen();

 protected:
  void Bind() override;
};
