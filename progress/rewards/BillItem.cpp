/*
 * Fills one recycled row of the bill list with a dish's name, portions and two prices, skipping a
 * label whose widget is missing.
 */
#include "progress/rewards/BillItem.h"

#include <string>

#include "data/models/DishHindle.h"
#include "engine/core/Color.h"
#include "engine/widgets/Text.h"
#include "progress/rewards/RewardCalls.h"

namespace {
constexpr eng::Color kDishOwned{0.65f, 0.45f, 0.35f, 1.0f};
constexpr eng::Color kDishLocked{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void BillItem::Show(const DishHindle& dish, int portions) {
  if (eng::Text* t = dishName.Get()) {
    t->SetText(dish.data.name);
    t->SetColor(dish.IsUnlock() ? kDishOwned : kDishLocked);
  }
  if (eng::Text* t = count.Get()) t->SetText("x" + std::to_string(portions));
  // Both prices are for one portion; neither is multiplied by the portions.
  if (eng::Text* t = soldPrice.Get()) t->SetText(RewardCalls::Amount(dish.SoldPrice()));
  if (eng::Text* t = makePrice.Get()) t->SetText(RewardCalls::Amount(dish.data.buyPrice));
}
