#pragma once
// A waiting bench at the door front: one group at a time sits there until a table frees
// up or its patience runs out.
//
// Template component "TableWait": { "table": "<node>", "stoolUp": [...], "stoolDown": [...],
//   "sitPos": [<seat anchors>], "closePoint": "<node with the PathPoint guests walk to>" }
//   plus the Ornament keys.
#include <vector>

#include "sim/tables/BaseTable.h"

class PathPoint;

class TableWait : public BaseTable {
 public:
  enum class State { Empty = 0, Sit = 1 };

  std::vector<eng::Image*> stoolUp;
  std::vector<eng::Image*> stoolDown;
  eng::Image* table = nullptr;
  PathPoint* closePoint = nullptr;
  State state = State::Empty;

  bool IsUnlock() const { return SlotUnlocked(); }
  void Sit(Guest* role, int index) override { SeatAt(role, index); }
  void OnShow(const std::string& icon) override;
};
