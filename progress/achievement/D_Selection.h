#pragma once
// The half-hourly ranking's bands: achievement score to prize and shown ranking.
#include <vector>

#include "data/models/Modle.h"
#include "data/tables/SelectionData.h"

class D_Selection : public Modle {
 public:
  std::vector<SelectionData> data;  // table order (ids as the table lists them)

  void Init() override;
  // The first band with minScore <= score < maxScore; the last band when none holds it.
  // Null only for an empty table.
  const SelectionData* GetSelectionData(int score) const;

  static D_Selection* Get();
};
