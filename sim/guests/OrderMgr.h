#pragma once
// The guest spawner: a group arrives on the street at a steady interval, shortened by the
// guest-speed effect; groups take free tables, queue on the benches when the tables are
// full, and a queueing group is sent in when a table is cleared. Also the sum of the
// staff's and decorations' effects the simulation applies.
//
// Template component "OrderMgr": { "guestParent": "<the hall's entrance spot; its parent is
//   the hall's guest layer>", "outGuestParent": "<the door front's guest layer>",
//   "tables": [<nodes with a Table, in choice order>], "waitTables": [<nodes with a
//   TableWait>], "fullTip": "<full-house sign>" }. Empty lists are filled from the scene
//   in tree order when the simulation first needs them.
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/core/Component.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"

class GuestGroup;
class PathPoint;

class OrderMgr : public eng::Component {
 public:
  static OrderMgr* Inst;

  eng::Node* guestParent = nullptr;
  eng::Node* outGuestParent = nullptr;
  std::vector<Table*> tables;
  std::vector<TableWait*> waitTables;
  std::vector<GuestGroup*> curGuest;
  float guestTimer = 0;
  float guestInterval = 3;
  eng::Node* fullTip = nullptr;

  // `num` groups at the street's start points, each walking to the door.
  void InitGuest(int num);
  // A group at a random street end; with isGuide one tutorial guest inside the hall.
  GuestGroup* SpawnGuest(bool isGuide);
  void UnSpawnGuest(GuestGroup* guest);
  Table* GetTable(Table::State state);
  // The first table whose order a waiter may take: in Order, with every dish the player
  // does not own waited on for a minute.
  Table* GetOrderTable();
  TableWait* GetWaitTable(TableWait::State state);
  void UpdateFullTip();
  // A table was freed: the first queueing group takes the first empty table.
  void OnEmpty();
  float GetGoServicePos();
  void SetGuestSpeed(float speed);
  // Staff effect plus decoration effect of one kind.
  static float GetFuncData(DecorationFunc func);

  // The hall's guest layer.
  eng::Node* HallLayer() const;
  // Fills empty table and bench lists from the scene (once).
  void EnsureLists();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  GuestGroup* MakeGroup(eng::Node* layer, eng::Vec3 worldPos);
  bool listed_ = false;
};
