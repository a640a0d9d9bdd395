/*
 * Sells one recipe from a window and lets the caller carry on afterwards. OnOpenDishUnlock fills
 * the window and stores the caller's callback; Btn_Get tries the purchase, and Finish runs the
 * callback and closes the window. A lack of currency leads to ShowShortfall instead, whose
 * completion calls Btn_Get again. Balance changes recolour the price through a CoinAction
 * subscription that OnClose removes.
 */
#include "ui/menu/PanelDishUnlock.h"

#include "data/models/DishHindle.h"
#include "data/profile/PlayerInfo.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "ui/menu/DishLook.h"
#include "ui/menu/DishPurchase.h"
#include "ui/menu/PanelDishInfo.h"
#include "ui/menu/PanelDishLock.h"
#include "ui/menu/Shortfall.h"

void PanelDishUnlock::OnInit() {
  AddOnClickListener("Get", [this] { Btn_Get(); });
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
  AddOnClickListener("DishIcon", [this] { Btn_Dec(); });
}

void PanelDishUnlock::OnClose() {
  if (subscribed_) PlayerInfo::Inst().CoinAction.Remove(coinAction_);
  subscribed_ = false;
  BuySuccessAction = nullptr;
}

void PanelDishUnlock::OnOpenDishUnlock(DishHindle* dish, std::function<void()> buySuccess) {
  data = dish;
  BuySuccessAction = std::move(buySuccess);
  // With no dish the old texts stay and no subscription is made, though data and the callback are
  // already replaced.
  if (!data) return;
  DishLook::SetText(m_DishName.Get(), data->data.name);
  DishLook::SetSprite(m_DishIcon.Get(), data->data.dishIcon);
  DishLook::SetText(m_DishCost.Get(), DishLook::Amount(data->data.unlockPrice));
  DishLook::SetSprite(m_CostIcon.Get(), DishLook::CurrencySprite(data->data.unlockCurrency));
  ShowCostColor();
  // A second call before OnClose swaps the dish but keeps the one subscription, since
  // ShowCostColor reads data afresh on each change.
  if (!subscribed_) {
    subscribed_ = true;
    coinAction_ = PlayerInfo::Inst().CoinAction.Add([this](Currency, int64_t) { ShowCostColor(); });
  }
}

void PanelDishUnlock::ShowCostColor() {
  if (eng::Text* t = m_DishCost.Get(); t && data)
    t->SetColor(DishLook::PriceColor(data->data.unlockPrice, data->data.unlockCurrency));
}

void PanelDishUnlock::Btn_Get() {
  if (!data) return;
  const DishPurchase::Outcome out = DishPurchase::Buy(*data);
  if (out.Done()) {
    BuySuccess();
  } else if (out.result == DishPurchase::Result::Short) {
    ShowShortfall(ShortfallKind::Buy, out.currency, out.price, [self = eng::Weak<PanelDishUnlock>(this)] {
      if (PanelDishUnlock* panel = self.Get()) panel->Btn_Get();
    }, this);
  } else {
    // Bought meanwhile (in the shop): the order goes on, without a second celebration.
    Finish(false);
  }
}

void PanelDishUnlock::Btn_Dec() { PanelDishInfo::Show(data); }

void PanelDishUnlock::BuySuccess() { Finish(true); }

void PanelDishUnlock::Finish(bool celebrate) {
  // Both are taken out first: OnClose clears BuySuccessAction, and dish is still needed after the
  // window has closed.
  DishHindle* dish = data;
  std::function<void()> done = std::move(BuySuccessAction);
  BuySuccessAction = nullptr;
  if (done) done();
  UIManager::CloseUIWindow(this, true);
  if (!celebrate) return;
  if (PanelDishLock* lock = UIManager::OpenUIWindow<PanelDishLock>()) lock->OnOpenDish(dish);
}
