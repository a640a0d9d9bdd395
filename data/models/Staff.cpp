/*
 * Builds one handle per table row and derives head counts, scores and effect sums by walking those
 * handles. staffTypeNum and totalScore hold the result of the last UpdateStffTypeNum and
 * CountScore call, so a hire or level change shows there only after they run again.
 */
#include "data/models/Staff.h"

#include <algorithm>

#include "data/tables/LocalTables.h"

void Staff::Init() {
  LocalStaff table = LoadLocal<LocalStaff>();
  data.Clear();
  staffTypeTotalNum.clear();
  for (size_t i = 0; i < table.data.size(); ++i) {
    StaffData& row = table.data[i];
    ++staffTypeTotalNum[row.typeIcon];
    // The id is copied out first because std::move(row) in the next call may empty it.
    std::string id = row.id;
    data.Add(id, std::make_unique<StaffHindle>(std::move(row), static_cast<int>(i)));
  }
  UpdateStffTypeNum();
}

void Staff::UpdateStffTypeNum() {
  staffTypeNum.clear();
  for (const StaffHindle* staff : data) {
    // The entry is created before the hire check, so a role with nobody hired is present with 0.
    int& count = staffTypeNum[staff->data.typeIcon];
    if (staff->IsUnlock()) ++count;
  }
}

void Staff::CountScore() {
  int total = 0;
  for (const StaffHindle* staff : data) total += staff->Score();
  totalScore = total;
}

int Staff::OwnStaffNum() const {
  return static_cast<int>(
      std::count_if(data.begin(), data.end(), [](const StaffHindle* s) { return s->IsUnlock(); }));
}

float Staff::CountFunc(DecorationFunc func) const {
  float total = 0;
  for (const StaffHindle* staff : data)
    if (staff->data.func == func) total += staff->Work();
  return total;
}
