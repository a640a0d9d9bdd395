/*
 * Finds the prize band of a score by scanning the local table in order, so the earlier of two
 * overlapping bands wins.
 */
#include "progress/achievement/D_Selection.h"

#include "data/models/DataManager.h"
#include "data/tables/LocalTables.h"

void D_Selection::Init() { data = LoadLocal<LocalSelection>().data; }

const SelectionData* D_Selection::GetSelectionData(int score) const {
  for (const SelectionData& row : data)
    if (row.minScore <= score && score < row.maxScore) return &row;
  // Reached by a score below every band, in a gap between bands or past the top.
  return data.empty() ? nullptr : &data.back();
}

D_Selection* D_Selection::Get() {
  return DataManager::HasModle<D_Selection>() ? &DataManager::GetModle<D_Selection>() : nullptr;
}
