#pragma once
// One dish of the catalogue: its row and the player's state for it.
#include <string>

#include "data/tables/DishData.h"

class DishHindle {
 public:
  // Loads the stored level (default `defaultLevel`) and portions sold.
  DishHindle(DishData row, int defaultLevel);

  DishData data;
  std::string levelIndex;  // "Dish_Level" + id
  int sale = 0;
  std::string saleIndex;   // "Dish_Sale" + id
  int level = -1;          // -1 not owned, 0..4 owned at that level
  bool IsWaitMin = false;  // a guest waited a minute for it while not owned

  bool IsUnlock() const { return level >= 0; }
  int Level() const { return level; }
  void SetLevel(int value);
  int Sale() const { return sale; }
  void SetSale(int value);
  // Food score at the current level (0 when not owned).
  int Score() const;
  // Price per portion at the current level; the level-0 price when not owned.
  int SoldPrice() const;
  bool IsMax() const { return level > 3; }
  // Coins to reach the next level; 0 at the top.
  int UpgradeCost() const;
};
