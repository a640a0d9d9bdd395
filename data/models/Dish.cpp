#include "data/models/Dish.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/ModelHooks.h"
#include "data/profile/PlayerInfo.h"
#include "data/tables/LocalTables.h"
#include "engine/base/Log.h"
#include "data/models/DGuest.h"
#include "engine/base/Random.h"

namespace {
// The chance that a guest also wants a dish the player does not own yet.
constexpr float kLockedDishChance = 0.15f;

template <class T>
T TakeRandom(std::vector<T>& pool, eng::Random& random = eng::Random::Inst()) {
  size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())));
  T item = pool[pick];
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  return item;
}

template <class T>
T PickRandom(const std::vector<T>& pool, eng::Random& random) {
  return pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))];
}
}  // namespace

void Dish::Init() {
  LocalDish table = LoadLocal<LocalDish>();
  data.Clear();
  for (DishData& row : table.data) {
    // The quality grade names one of six coloured quality names.
    if (row.level < kMinQuality || row.level > kMaxQuality) {
      eng::Log::Warning("Dish: quality grade " + std::to_string(row.level) + " of " + row.id + " out of range");
      row.level = std::clamp(row.level, kMinQuality, kMaxQuality);
    }
    bool starter = std::find(exitMenu.begin(), exitMenu.end(), row.id) != exitMenu.end();
    std::string id = row.id;
    data.Add(id, std::make_unique<DishHindle>(std::move(row), starter ? 0 : -1));
  }
  CountScore();
  PlayerInfo::RandomDishHook = [](int count) {
    return DataManager::HasModle<Dish>() ? DataManager::GetModle<Dish>().GetRandomDish(count)
                                         : std::vector<std::string>{};
  };
}

void Dish::CountScore() {
  int total = 0;
  for (const DishHindle* dish : data)
    if (dish->IsUnlock()) total += dish->Score();
  totalScore = total;
}

int Dish::OwnDishNum() const {
  return static_cast<int>(
      std::count_if(data.begin(), data.end(), [](const DishHindle* d) { return d->IsUnlock(); }));
}

DishOrder Dish::GetDish(int dishNum, eng::Random& random) const {
  std::vector<DishHindle*> pool;
  std::vector<DishHindle*> locked;
  for (DishHindle* dish : data) (dish->IsUnlock() ? pool : locked).push_back(dish);

  DishOrder order;
  const auto& tutorial = ModelHooks::IsGuideWindowActive();
  if (!(tutorial && tutorial())) {
    // Without a locked dish there is nothing to tempt the player with.
    if (random.Value() <= kLockedDishChance && !locked.empty()) {
      pool.push_back(PickRandom(locked, random));
      order.Add(PickRandom(locked, random), 1);
      --dishNum;
    }
  }
  // The extra pool dish may be the one already ordered: Add then raises its count, so
  // the order stays one entry per dish.
  for (int picks = std::min(dishNum, static_cast<int>(pool.size())); picks > 0; --picks) {
    order.Add(TakeRandom(pool, random), 1);
  }
  int distinct = static_cast<int>(order.size());
  if (distinct >= dishNum) return order;

  // Top up with drinks and staples, which every menu is expected to own.
  pool.clear();
  for (DishHindle* dish : data) {
    if (dish->IsUnlock() &&
        (dish->data.dishSystem == DishSystem::JiuShui || dish->data.dishSystem == DishSystem::ZhuShi))
      pool.push_back(dish);
  }
  if (pool.empty()) {
    eng::Log::Warning("Dish: no owned drink or staple to complete an order");
    for (DishHindle* dish : data)
      if (dish->IsUnlock()) pool.push_back(dish);
    if (pool.empty()) return order;
  }
  for (int more = dishNum - distinct; more > 0; --more) order.Add(PickRandom(pool, random), 1);
  return order;
}

std::vector<DishHindle*> Dish::GetDishByDishSystem(DishSystem system) const {
  std::vector<DishHindle*> owned;
  std::vector<DishHindle*> others;
  for (DishHindle* dish : data) {
    if (system != DishSystem::All && dish->data.dishSystem != system) continue;
    (dish->IsUnlock() ? owned : others).push_back(dish);
  }
  owned.insert(owned.end(), others.begin(), others.end());
  return owned;
}

std::vector<std::string> Dish::GetRandomDish(int num) const {
  std::vector<std::string> ids;
  const auto& guideComplete = ModelHooks::IsGuideComplete();
  const bool inTutorial = guideComplete && !guideComplete();
  if (inTutorial && num > 0) {
    ids.push_back(kGuideDish);
    --num;
  }
  std::vector<std::string> fresh;
  std::vector<std::string> owned;
  for (const DishHindle* dish : data) {
    // The tutorial dish is already on offer; it must not show twice.
    if (inTutorial && dish->data.id == kGuideDish) continue;
    (dish->IsUnlock() ? owned : fresh).push_back(dish->data.id);
  }
  for (; num > 0; --num) {
    if (!fresh.empty()) {
      ids.push_back(TakeRandom(fresh));
    } else if (!owned.empty()) {
      ids.push_back(TakeRandom(owned));
    } else {
      break;  // fewer dishes than places on offer
    }
  }
  return ids;
}
