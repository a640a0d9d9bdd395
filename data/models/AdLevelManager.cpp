/*
 * Serves coin amounts from a static map that the first lookup fills from the table.
 */
#include "data/models/AdLevelManager.h"

#include "data/tables/LocalTables.h"
#include "engine/base/Log.h"

void AdLevelManager::Init() {
  if (hasInit) return;
  LocalAdLevel table = LoadLocal<LocalAdLevel>();
  std::map<int, int> loaded;
  // emplace keeps the first row when an id repeats. Filling a local map leaves adLevelDatas
  // untouched if loading throws.
  for (const AdLevelData& row : table.data) loaded.emplace(row.id, row.coinNum);
  adLevelDatas = std::move(loaded);
  hasInit = true;
}

int AdLevelManager::GetAdLevel(int key) {
  Init();
  auto it = adLevelDatas.find(key);
  if (it == adLevelDatas.end()) {
    eng::Log::Error("AdLevel key not exist -> " + std::to_string(key));
    return 1;
  }
  return it->second;
}

void AdLevelManager::ResetForTests() {
  hasInit = false;
  adLevelDatas.clear();
}
