/*
 * Describes a dish not owned with the figures it would have right after buying. It reads the level
 * tables at fixed entries instead of asking the dish for its current values.
 */
#include "ui/menu/PanelDishInfo.h"

#include "data/models/DishHindle.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "ui/menu/DishLook.h"
#include "ui/shop/TableTexts.h"

void PanelDishInfo::OnInit() {
  AddOnClickListener("Mask", [this] { UIManager::CloseUIWindow(this, true); });
}

PanelDishInfo* PanelDishInfo::Show(DishHindle* dish) {
  // Null comes back for a null dish, an owned one or a window that did not open, so callers have
  // to test the result.
  if (!dish || dish->IsUnlock()) return nullptr;
  PanelDishInfo* panel = UIManager::OpenUIWindow<PanelDishInfo>();
  if (panel) panel->ShowDish(dish);
  return panel;
}

void PanelDishInfo::ShowDish(DishHindle* dish) {
  data = dish;
  if (!dish) return;
  DishLook::SetText(nameText.Get(), dish->data.name);
  DishLook::SetText(buyText.Get(), DishLook::Amount(dish->data.buyPrice));
  // Entry 1 is the price of reaching level 1, the first upgrade; the score and the price per
  // portion below use entry 0, the level a purchase gives.
  DishLook::SetText(saleText.Get(), DishLook::Amount(dish->data.upgradePrice[1]));
  DishLook::SetText(scoreText.Get(), DishLook::Amount(dish->data.scores[0]));
  DishLook::SetText(soldText.Get(), DishLook::Amount(dish->data.soldPrice[0]));
  DishLook::SetText(typeText.Get(), TableTexts::CuisineName(dish->data.dishSystem, dish->data.dishSystemStr));
  DishLook::ShowStars(stars, dish->Level());
}
