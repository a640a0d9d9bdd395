/*
 * Fills a list row from the dish it is handed and opens that dish's window on a tap. OnShow stores
 * the dish and draws it. ShowUpdate redraws the stored dish on its own, which PanelDish uses to
 * refresh the row after an upgrade.
 */
#include "ui/menu/DishItem.h"

#include "data/models/DishHindle.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "ui/menu/DishLook.h"
#include "ui/menu/PanelDish.h"

void DishItem::Awake() {
  // Added once; the handler reads `data` at the moment of the tap, so a row handed another dish
  // needs no new listener.
  if (auto* button = GetNode()->GetComponent<eng::Button>()) button->onClick.Add([this] { Btn_Click(); });
}

void DishItem::OnShow(DishHindle* dish) {
  data = dish;
  ShowUpdate();
}

void DishItem::ShowUpdate() {
  if (!data) return;
  const DishHindle& dish = *data;
  const bool owned = dish.IsUnlock();
  DishLook::SetText(nameText.Get(), dish.data.name);
  DishLook::SetSprite(dishImage.Get(), dish.data.dishIcon);
  // Only the texts of the layout about to show are written. The other layout keeps those of an
  // earlier dish, so the SetActive calls below must follow the same `owned`.
  if (owned) {
    DishLook::SetText(buyText.Get(), DishLook::Amount(dish.data.buyPrice));
    DishLook::SetText(saleText.Get(), DishLook::Amount(dish.Sale()));
    DishLook::SetText(scoreText.Get(), DishLook::Amount(dish.Score()));
    DishLook::SetText(soldText.Get(), DishLook::Amount(dish.SoldPrice()));
  } else {
    DishLook::SetText(describe.Get(), dish.data.describe);
  }
  if (!stateObj.empty() && stateObj[0]) stateObj[0]->SetActive(owned);
  if (stateObj.size() > 1 && stateObj[1]) stateObj[1]->SetActive(!owned);
  DishLook::ShowStars(stars, dish.Level());
}

void DishItem::Btn_Click() {
  if (!data || !data->IsUnlock()) return;
  if (PanelDish* panel = UIManager::OpenUIWindow<PanelDish>()) panel->ShowDish(this);
}
