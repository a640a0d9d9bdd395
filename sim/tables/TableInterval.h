#pragma once
// A dining table of the second layout: eight numbered stools, the two end ones with backs.
//
// Template component "TableInterval": { "table": "<node>", "stools": [<8 nodes>],
//   "stool1bg": "<node>", "stool8bg": "<node>", "sitPos": [<seat anchors>] } plus the
//   Ornament keys.
#include <vector>

#include "sim/tables/BaseTable.h"

class TableInterval : public BaseTable {
 public:
  std::vector<eng::Image*> stools;
  eng::Image* table = nullptr;
  eng::Image* stool1bg = nullptr;
  eng::Image* stool8bg = nullptr;

  void Sit(Guest* role, int index) override { SeatAt(role, index); }
  void OnShow(const std::string& icon) override;
};
