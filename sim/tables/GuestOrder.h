#pragma once
// One seated group's order: which dishes, how many portions of each, in the order drawn.
#include "data/models/DishOrder.h"
#include "engine/base/Random.h"

class GuestOrder {
 public:
  GuestOrder() = default;
  // Draws `num` portions from the dishes on sale (from the guests' source, or `random`).
  explicit GuestOrder(int num);
  GuestOrder(int num, eng::Random& random);

  DishOrder orders;

  // The sum of the making times of the distinct dishes (portions do not matter).
  float CookTime() const;
  // Sale and buy prices over every portion, counting the portions sold on each dish;
  // `isSale` is set when a dish of the order is not owned.
  struct Bill {
    int sold = 0;
    int cost = 0;
  };
  Bill Account(bool& isSale) const;
};
