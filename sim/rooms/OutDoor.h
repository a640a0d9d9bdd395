#pragma once
// The door front: the street with its passers-by, the door, the waiting benches, and the
// entrances to the two side games.
//
// Template component "OutDoor": { "room": "OutDoor", "initPos": ..., "spwanTime": 2,
//   "spawnPos": [<paths of way points>], "endPos": [<paths>], "parent": "<path>" }.
// Furniture by node name under the strip: "door", "window1".., "wall", "signBoard",
// "Bench1", "Bench2"; "Ballon" and "Maze" are the side games' images (each with a Button
// and an Animator, stopped below level index 2). Button "BtnHouse". The sign's Text child
// "Name" shows the restaurant's name from the profile and follows a rename.
#include <vector>

#include "sim/rooms/BaseRoom.h"

class PathPoint;
namespace eng {
class Text;
}

class OutDoor : public BaseRoom {
 public:
  Ornament* door = nullptr;
  std::vector<Ornament*> windows;
  Ornament* wall = nullptr;
  Ornament* signBoard = nullptr;
  Ornament* table1 = nullptr;  // the two benches
  Ornament* table2 = nullptr;
  eng::Node* ballon = nullptr;
  eng::Node* maze = nullptr;
  float spwanTime = 2.0f;
  float spwanTimer = 2.0f;  // starts full: the first passer-by comes at once
  std::vector<PathPoint*> spawnPos;
  std::vector<PathPoint*> endPos;
  eng::Node* parent = nullptr;
  eng::Text* signName = nullptr;
  // Passers-by made so far (the street's own count; each is removed on arrival).
  int passersMade = 0;

  OutDoor() { room = Room::OutDoor; }
  void OnOpen(float time) override;
  std::vector<Ornament*> Furniture(int type) override;
  void EnterHouse();
  void Btn_Ballon();
  void Btn_Maze();

 protected:
  void Bind() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SpawnPasser();
  int nameAction_ = -1;
};
