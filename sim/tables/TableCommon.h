#pragma once
// A dining table of the first layout: upper stools (seen from behind) and lower stools.
//
// Template component "TableCommon": { "table": "<node with the table Image>",
//   "stoolUp": [<nodes with Images>], "stoolDown": [...], "sitPos": [<seat anchors>] }
//   plus the Ornament keys.
#include <vector>

#include "sim/tables/BaseTable.h"

class TableCommon : public BaseTable {
 public:
  std::vector<eng::Image*> stoolUp;
  std::vector<eng::Image*> stoolDown;
  eng::Image* table = nullptr;

  void Sit(Guest* role, int index) override { SeatAt(role, index); }
  void OnShow(const std::string& icon) override;
};
