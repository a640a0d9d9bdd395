/*
 * Shows one dish and sells its upgrades. ShowDish stores the dish and draws it, Btn_Upgrade buys
 * through DishPurchase, and UpgradeSuccess redraws the window and the menu row behind it. Drawing
 * also checks the balance, so a next level the player cannot pay opens the shortfall window both
 * on opening and after an upgrade.
 */
#include "ui/menu/PanelDish.h"

#include "data/models/DishHindle.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "sim/tables/ActorHooks.h"
#include "ui/menu/DishItem.h"
#include "ui/menu/DishLook.h"
#include "ui/menu/DishPurchase.h"
#include "ui/menu/Shortfall.h"
#include "ui/shop/HoldRepeat.h"

void PanelDish::OnInit() {
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
  eng::Node* upgrade = GetObject("Upgrade");
  hold_ = upgrade->GetComponent<HoldRepeat>();
  // A template without a HoldRepeat gets one here, since taps and holds both run through its
  // action.
  if (!hold_) hold_ = upgrade->AddComponent<HoldRepeat>();
  // A tap and every step of a hold make the same purchase; a hold goes on while the player
  // can pay the next level (the shortfall window then opens once, from the last level bought).
  hold_->action = [this] {
    // The purchase comes first, so the checks after it concern the level just reached: going from
    // 2 to 3, the hold goes on only if level 4 is affordable. IsMax stands before UpgradeCost so
    // that no price is asked for at the top.
    return Btn_Upgrade() && data && !data->IsMax() && PlayerInfo::Inst().IsEnough(data->UpgradeCost(), Currency::Coin);
  };
  AddOnClickListener("Upgrade", [this] {
    if (HoldRepeat* hold = hold_.Get()) hold->Tap();
  });
}

void PanelDish::ShowDish(DishItem* item) {
  dishItem = item;
  ShowDish(item ? item->data : nullptr);
  // The overload taking a dish clears `dishItem`, so the row is set again after it; otherwise an
  // upgrade would leave the row with its old values.
  dishItem = item;
}

void PanelDish::ShowDish(DishHindle* dish) {
  dishItem = nullptr;
  data = dish;
  if (!data) return;
  DishLook::SetText(nameText.Get(), data->data.name);
  DishLook::SetText(describeText.Get(), data->data.describe);
  DishLook::SetSprite(dishIcon.Get(), data->data.dishIcon);
  // A dish not owned gets only its name, description and icon; the value texts and stars are left
  // as they were.
  if (data->IsUnlock()) ShowUpdate();
}

// Needs `data` to be set; ShowUpdate checks it.
bool PanelDish::ShowValues() {
  const DishHindle& dish = *data;
  DishLook::ShowStars(stars, dish.Level());
  DishLook::SetText(buyText.Get(), DishLook::Amount(dish.data.buyPrice));
  DishLook::SetText(saleText.Get(), DishLook::Amount(dish.Sale()));
  DishLook::SetText(priceText.Get(), DishLook::Amount(dish.SoldPrice()));
  DishLook::SetText(scoreText.Get(), DishLook::Amount(dish.Score()));
  const bool top = dish.IsMax();
  for (eng::Text* t : {nextPriceText.Get(), nextScoreText.Get()})
    if (t) t->GetNode()->SetActive(!top);
  GetObject("Upgrade")->SetActive(!top);
  GetObject("Next")->SetActive(!top);
  GetObject("Max")->SetActive(top);
  // Must return before the tables are read: at the top level there is no next entry.
  if (top) return false;
  // The tables are indexed by the level reached, so a dish at level 2 shows upgradePrice[3],
  // soldPrice[3] and scores[3].
  const size_t next = static_cast<size_t>(dish.Level() + 1);
  const int cost = dish.data.upgradePrice[next];
  DishLook::SetText(nextPriceText.Get(), DishLook::Amount(dish.data.soldPrice[next]));
  DishLook::SetText(nextScoreText.Get(), DishLook::Amount(dish.data.scores[next]));
  if (eng::Text* t = upgradeText.Get()) {
    t->SetText(DishLook::Amount(cost));
    t->SetColor(DishLook::PriceColor(cost, Currency::Coin));
  }
  return PlayerInfo::Inst().IsEnough(cost, Currency::Coin);
}

void PanelDish::ShowUpdate() {
  if (!data) return;
  // ShowValues also returns false at the top level, where there is nothing to buy, hence the
  // second test.
  if (!ShowValues() && !data->IsMax()) OpenShortfall();
}

void PanelDish::OpenShortfall() {
  // The window keeps the completion without calling it: the player taps again.
  ShowShortfall(ShortfallKind::Upgrade, Currency::Coin, data->UpgradeCost(), [self = eng::Weak<PanelDish>(this)] {
    // The callback may outlive the panel, so it holds a weak reference and does nothing once the
    // panel is gone.
    if (PanelDish* panel = self.Get()) panel->Btn_Upgrade();
  }, this);
}

bool PanelDish::Btn_Upgrade() {
  if (!data) return false;
  const DishPurchase::Outcome out = DishPurchase::Upgrade(*data);
  // Only a short balance opens the window; NotForSale just returns false, which also ends a hold.
  if (out.result == DishPurchase::Result::Short) OpenShortfall();
  if (!out.Done()) return false;
  UpgradeSuccess();
  return true;
}

void PanelDish::UpgradeSuccess() {
  ShowUpdate();
  // The row may have been handed another dish since the window opened, so it is redrawn only while
  // it still holds this one.
  if (DishItem* item = dishItem.Get(); item && item->data == data) item->ShowUpdate();
  if (const auto& vibrate = ActorHooks::Inst().vibrate) vibrate(kVibrateMs);
  PlaySound::Play(0, "cpupgrade", false, 1);
}
