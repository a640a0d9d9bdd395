/*
 * Loads the tutorial guides from their table and keeps each one's passed mark and last step in the
 * preferences. Init builds one GuideHindle per row, which reads its stored state as it is
 * constructed; the setters write changes straight back.
 */
#include "ui/guide/Guide.h"

#include "data/models/DataManager.h"
#include "data/tables/LocalTables.h"
#include "engine/store/Prefs.h"

// The keys are built from data.id, not row.id, because row has been moved from by then; data must
// stay declared before them.
GuideHindle::GuideHindle(GuideData row)
    : data(std::move(row)), PassIndex("Guide_Pass" + data.id), StepIndex("Guide_Step" + data.id) {
  isPass = eng::Prefs::GetInt(PassIndex, 0) == 1;
  step = eng::Prefs::GetInt(StepIndex, -1);
}

void GuideHindle::SetStep(int index) {
  if (index == step) return;
  step = index;
  eng::Prefs::SetInt(StepIndex, index);
}

void GuideHindle::SetIsPass(bool pass) {
  isPass = pass;
  eng::Prefs::SetInt(PassIndex, pass ? 1 : 0);
}

bool& Guide::PassAllAtInit() {
  static bool all = false;
  return all;
}

Guide* Guide::Find() { return DataManager::HasModle<Guide>() ? &DataManager::GetModle<Guide>() : nullptr; }

void Guide::Init() {
  LocalGuide table = LoadLocal<LocalGuide>();
  ids.clear();
  guides.clear();
  for (GuideData& row : table.data) {  // the table refuses a repeated id
    // The id is copied out first, since the next line moves the row.
    ids.push_back(row.id);
    guides.emplace(ids.back(), GuideHindle(std::move(row)));
  }
  if (PassAllAtInit()) PassAll();
}

bool Guide::IsPass(const std::string& id) const {
  auto it = guides.find(id);
  return it == guides.end() || it->second.IsPass();
}

GuideHindle* Guide::Get(const std::string& id) {
  auto it = guides.find(id);
  return it == guides.end() ? nullptr : &it->second;
}

void Guide::PassAll() {
  for (auto& [id, guide] : guides)
    if (!guide.IsPass()) guide.SetIsPass(true);
}
