/*
 * Keeps the farm's seed stock and its weighted crop draw. Init turns the crop table into handles
 * that own their row, and each handle reads its stored seed count when built and writes it back on
 * change. Plots and chooser items borrow raw pointers to these handles through Find.
 */
#include "sidegames/farm/Crop.h"

#include <string>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/tables/LocalTables.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"

namespace {
std::string SeedKey(int id) { return "Seed_Num" + std::to_string(id); }
}  // namespace

CropHindle::CropHindle(CropData row) : data(std::move(row)) { seedNum_ = eng::Prefs::GetInt(SeedKey(data.id), 0); }

void CropHindle::SetSeedNum(int value) {
  seedNum_ = value < 0 ? 0 : value;
  eng::Prefs::SetInt(SeedKey(data.id), seedNum_);
}

bool CropHindle::IsUnlock() const {
  const int level = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
  // With needLevel 3 the crop opens at stored level 2; without a Restaurant model the level counts
  // as 0.
  return level >= data.needLevel - 1;
}

void Crop::Init() {
  LocalCrop table = LoadLocal<LocalCrop>();
  // Destroys the handles of an earlier Init, so pointers taken before it must not be used
  // afterwards.
  owned_.clear();
  crops.clear();
  for (CropData& row : table.data) {
    owned_.push_back(std::make_unique<CropHindle>(std::move(row)));
    crops.push_back(owned_.back().get());
  }
}

int Crop::PickIndex(const std::vector<float>& weights, float u) {
  float sum = 0.0f;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // Running sum: weights 0.5, 0.3, 0.2 with u = 0.6 give 0.5, then 0.8, so index 1.
    if (sum >= u) return static_cast<int>(i);
  }
  return 0;
}

std::vector<CropHindle*> Crop::GetCrop(int num) const {
  std::vector<CropHindle*> out;
  if (crops.empty()) return out;
  std::vector<float> weights;
  if (DataManager::HasModle<Restaurant>()) weights = DataManager::GetModle<Restaurant>().curLevel().seedRate;
  for (int k = 0; k < num; ++k) {
    int i = PickIndex(weights, eng::Random::Inst().Value());
    // A weight list longer than the table could pick a row that does not exist.
    if (i >= static_cast<int>(crops.size())) i = 0;
    out.push_back(crops[static_cast<size_t>(i)]);
  }
  return out;
}

CropHindle* Crop::Find(int id) const {
  return id >= 0 && id < static_cast<int>(crops.size()) ? crops[static_cast<size_t>(id)] : nullptr;
}
