/*
 * Draws an order from the Dish model and adds up its cooking time and bill. Account, though const,
 * also raises each dish's sale count, so a second call counts the same portions again.
 */
#include "sim/tables/GuestOrder.h"

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "data/models/DishHindle.h"

GuestOrder::GuestOrder(int num) : orders(DataManager::GetModle<Dish>().GetDish(num)) {}
GuestOrder::GuestOrder(int num, eng::Random& random) : orders(DataManager::GetModle<Dish>().GetDish(num, random)) {}

float GuestOrder::CookTime() const {
  float total = 0;
  for (const auto& [dish, portions] : orders) total += static_cast<float>(dish->data.makeTime);
  return total;
}

GuestOrder::Bill GuestOrder::Account(bool& isSale) const {
  Bill bill;
  isSale = false;
  for (const auto& [dish, portions] : orders) {
    bill.sold += portions * dish->SoldPrice();
    bill.cost += portions * dish->data.buyPrice;
    dish->SetSale(dish->Sale() + portions);
    // One unowned dish is enough; later owned ones do not clear it.
    if (!dish->IsUnlock()) isSale = true;
  }
  return bill;
}
