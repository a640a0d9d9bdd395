/*
 * Supplies rows with round, predictable numbers, a search for seeds that force a random branch,
 * and the base fixture for the catalogue tests. The fixture clears process-wide state before and
 * after a test and prepares restaurant levels, guests and ad levels; derived fixtures and tests
 * add the rest. Init() then writes the rows as tables and loads them, so later changes to the row
 * vectors do not reach the models.
 */
#pragma once
// Catalogue tests: small tables written into a scratch assets folder, a fresh memory
// store, a seeded random and empty hooks for every test.
#include <string_view>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/models/AdLevelManager.h"
#include "data/models/DataManager.h"
#include "data/models/ModelHooks.h"
#include "data/profile/PlayerInfo.h"
#include "data/tables/LocalTables.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"
#include "tests/data/tables/TableFixture.h"

// The five-entry arrays are indexed by dish level, 0 to 4; level 2, for instance, scores 30 and
// sells for 7.
inline DishData MakeDish(const std::string& id, DishSystem system = DishSystem::ChuanCai) {
  DishData d;
  d.id = id;
  d.name = id;
  d.dishSystem = system;
  d.level = 1;
  // Derived from the cuisine so that the two fields agree: JiuShui rows are drinks, ZhuShi rows
  // staples and the others ordinary dishes.
  d.foodType = system == DishSystem::JiuShui  ? FoodType::Drinks
               : system == DishSystem::ZhuShi ? FoodType::StapleFood
                                              : FoodType::Dish;
  d.scores = {10, 20, 30, 40, 50};
  d.upgradePrice = {0, 100, 200, 300, 400};
  d.soldPrice = {5, 6, 7, 8, 9};
  d.buyPrice = 2;
  d.makeTime = 3;
  return d;
}

// Values grow linearly from level 0: score 10 + 5 per level, work 0.1 + 0.02 per level, upgrade
// price 500 + 200 per level. The 300 is the price of hiring.
inline StaffData MakeStaff(const std::string& id, int typeIcon,
                           DecorationFunc func = DecorationFunc::UpServiceSpeed) {
  StaffData s;
  s.id = id;
  s.name = id;
  s.typeIcon = typeIcon;
  s.func = func;
  s.price = 300;
  s.work = 0.1f;
  s.upgradeWorkLevel = 0.02f;
  s.score = 10;
  s.upgradeScoreLevel = 5;
  s.upgradePrice = 500;
  s.upgradeLevel = 200;
  // A cloth row must use exactly this id to count as the member's default outfit.
  s.defaultCloth = "cloth_" + id;
  s.moyuAwards = {{Currency::Coin, 10, 1.0f}};
  return s;
}

inline DecorationData MakeDecoration(const std::string& id, int price, Room room = Room::HouseIn) {
  DecorationData d;
  d.id = id;
  d.name = id;
  // No decoration row has this id, so by default the restaurant level alone decides whether the
  // item is unlocked.
  d.unlock = "0";
  d.price = price;
  d.room = room;
  d.score = 10;
  d.funcValue = 0.05f;
  d.decorationFunc = DecorationFunc::DownMealTime;
  d.roomLevelUnlock = 1;
  return d;
}

inline DecorationPartData MakeSlot(Room room, int type, const std::string& part,
                                   std::vector<std::string> candidates) {
  DecorationPartData p;
  p.room = room;
  p.type = type;
  p.part = part;
  // Stops at the cells a row has; surplus candidates are dropped and unfilled cells keep their
  // default.
  for (size_t i = 0; i < candidates.size() && i < p.decorationes.size(); ++i)
    p.decorationes[i] = candidates[i];
  return p;
}

// A seed whose first Random::Value() satisfies `want` (the draw an algorithm makes first).
// The first seed for which the first Value() of the process source (or of the named source
// `name`) satisfies `want`. Seeds the sources while it looks: seed them with the result.
template <class Pred>
uint64_t SeedWhereFirstValue(Pred want, std::string_view name = {}) {
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    eng::Random::Seed(seed);
    eng::Random& probe = name.empty() ? eng::Random::Inst() : eng::Random::Named(name);
    if (want(probe.Value())) return seed;
  }
  // ADD_FAILURE records the failure without returning, which a function with a return value needs;
  // FAIL() works only in void functions.
  ADD_FAILURE() << "no such seed";
  return 1;
}

// Derived constructors run after this one, so they can rely on cleared state and on the default
// rows.
class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    ResetAll();
    eng::Random::Seed(20240601);
    for (int i = 0; i < 5; ++i) {
      RestaurantData row;
      row.level = i + 1;
      // Demands rise with the index: the row at index 2, level number 3, asks for 200 facility,
      // 100 service and 400 food score.
      row.facilityScore = 100 * i;
      row.serveScore = 50 * i;
      row.foodScore = 200 * i;
      levels.push_back(row);
    }
    // Ids run from 1 to 10. DGuest treats the rows after the eighth as special customers, so 9 and
    // 10 are those.
    for (int i = 0; i < 10; ++i)
      guests.push_back(GuestData{i + 1, "g" + std::to_string(i), {1, 2}, "guest" + std::to_string(i)});
    AdLevelData ad{1, 500};
    adLevels = {ad};
  }
  ~ModelTest() override { ResetAll(); }

  static void ResetAll() {
    DataManager::ResetForTests();
    PlayerInfo::ResetForTests();
    PlayerInfo::RandomDishHook = nullptr;
    eng::Prefs::ResetForTests();
    ModelHooks::ResetForTests();
    PathTool::ResetForTests();
    AdLevelManager::ResetForTests();
  }

  // Tables without rows are written too, so a test need not fill catalogues it does not use.
  void WriteTables() {
    assets.Write(LocalRestaurant::Path(), levels);
    assets.Write(LocalDish::Path(), dishes);
    assets.Write(LocalStaff::Path(), staff);
    assets.Write(LocalCloth::Path(), cloth);
    assets.Write(LocalDecoration::Path(), decorations);
    assets.Write(LocalDecorationPart::Path(), slots);
    assets.Write(LocalGuest::Path(), guests);
    assets.Write(LocalAdLevel::Path(), adLevels);
  }
  // Writes the tables and initialises every catalogue.
  void Init() {
    WriteTables();
    DataManager::Init();
  }

  ScratchAssets assets;
  std::vector<RestaurantData> levels;
  std::vector<DishData> dishes;
  std::vector<StaffData> staff;
  std::vector<ClothData> cloth;
  std::vector<DecorationData> decorations;
  std::vector<DecorationPartData> slots;
  std::vector<GuestData> guests;
  std::vector<AdLevelData> adLevels;
};
