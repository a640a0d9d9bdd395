#pragma once
// The kitchen: stoves and tables, the chef and the washer, and the chef's figure that the
// home screen turns into a button.
//
// Template component "Kitchen": { "room": "kitchen", "initPos": ... }. Furniture by node
// name under the strip: "floor", "wall", "cookTable", "cuttingTable", "dishWasher",
// "cookBench", "freezer"; "Chef" is the chef's button object. Buttons "BtnHouse" and
// "BtnBackyard" under the room.
#include "sim/rooms/BaseRoom.h"

class Kitchen : public BaseRoom {
 public:
  Ornament* floor = nullptr;
  Ornament* wall = nullptr;
  Ornament* cookTable = nullptr;
  Ornament* cuttingTable = nullptr;
  Ornament* dishWasher = nullptr;
  Ornament* cookBench = nullptr;
  Ornament* freezer = nullptr;
  eng::Node* chef = nullptr;

  Kitchen() { room = Room::kitchen; }
  void OnInit() override;
  bool HasMoyu() override;
  std::vector<Ornament*> Furniture(int type) override;
  void EnterHouse();
  void EnterBackYard();

 protected:
  void Bind() override;

 private:
  eng::Routine HandChefToHome();
};
