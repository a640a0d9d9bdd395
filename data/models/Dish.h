#pragma once
// The dish catalogue: what the player owns, guest orders, the menu and the shop offer.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/DGuest.h"
#include "data/models/DishHindle.h"
#include "data/models/DishOrder.h"
#include "data/models/Modle.h"
#include "data/models/OrderedMap.h"
#include "data/tables/TableEnums.h"

class Dish : public Modle {
 public:
  using FoodType = ::FoodType;
  using DishSystem = ::DishSystem;

  static constexpr int MaxLevel = 5;
  // A row's quality grade (`DishData::level`); rows outside are clamped at load.
  static constexpr int kMinQuality = 1;
  static constexpr int kMaxQuality = 6;
  // Owned from the start, at level 0.
  static constexpr std::array<std::string_view, 10> exitMenu = {
      "my_yscx", "x_zjd", "zs_mf", "zs_mt", "js_kl", "js_tgy", "jz_xhcy", "my_se", "c_myss", "jz_njky"};
  // The recipe the shop offers first while the tutorial runs.
  static constexpr const char* kGuideDish = "my_dzxlp";

  OrderedMap<std::string, DishHindle> data;  // by id, table order
  int totalScore = 0;

  // Builds the handles, counts the score and plugs the shop roll into the profile.
  void Init() override;
  void CountScore();
  int OwnDishNum() const;
  // Every recipe bought: the recipe shop has nothing new to offer.
  bool AllOwned() const { return !data.empty() && OwnDishNum() == static_cast<int>(data.size()); }
  // Nullptr for an unknown id.
  DishHindle* Find(const std::string& id) const { return data.Find(id); }

  // One guest's order of `dishNum` portions, drawn from `random` (the guests' source by default).
  DishOrder GetDish(int dishNum, eng::Random& random) const;
  DishOrder GetDish(int dishNum) const { return GetDish(dishNum, DGuest::Draws()); }
  // The menu of one group (every dish for All): owned first, then the others, each in
  // table order.
  std::vector<DishHindle*> GetDishByDishSystem(DishSystem system) const;
  // `num` distinct dish ids for the recipe shop: new dishes first, owned ones when
  // too few new ones remain.
  std::vector<std::string> GetRandomDish(int num) const;
};
