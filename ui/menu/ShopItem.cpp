/*
 * Draws one shop slot and handles its purchase. OnShow decides between the owned mark and the buy
 * button with its price; Btn_Buy then either finishes through BuySuccess or reports the missing
 * currency, with itself as the retry. The open PanelShop is looked up when needed rather than
 * stored, and it calls ShowPriceColor after a balance change.
 */
#include "ui/menu/ShopItem.h"

#include "data/models/DishHindle.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "ui/menu/DishLook.h"
#include "ui/menu/DishPurchase.h"
#include "ui/menu/PanelDishLock.h"
#include "ui/menu/PanelShop.h"
#include "ui/menu/Shortfall.h"

void ShopItem::Awake() {
  if (eng::Node* buy = buyObj.Get())
    if (auto* b = buy->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Buy(); });
  if (eng::Image* icon = dishIcon.Get())
    if (auto* b = icon->GetNode()->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Des(); });
}

void ShopItem::OnShow(DishHindle* dish) {
  data = dish;
  // Null hides the whole slot, and as data is null too, Btn_Buy and ShowPriceColor then return at
  // once.
  GetNode()->SetActive(dish != nullptr);
  if (!dish) return;
  DishLook::SetText(nameText.Get(), dish->data.name);
  DishLook::SetSprite(dishIcon.Get(), dish->data.dishIcon);
  const bool owned = dish->IsUnlock();
  if (eng::Node* own = ownObj.Get()) own->SetActive(owned);
  if (eng::Node* buy = buyObj.Get()) buy->SetActive(!owned);
  if (owned) return;
  const Currency currency = dish->data.unlockCurrency;
  DishLook::SetSprite(costIcon.Get(), DishLook::CurrencySprite(currency));
  DishLook::SetText(costText.Get(), DishLook::Amount(dish->data.unlockPrice));
  // Coin picks sprite 1 and any other currency sprite 0; if the list is too short, the background
  // stays as it was.
  const size_t bg = currency == Currency::Coin ? 1 : 0;
  if (bg < sprite.size()) DishLook::SetSprite(btnBg.Get(), sprite[bg]);
  ShowPriceColor();
}

void ShopItem::ShowPriceColor() {
  if (!data || data->IsUnlock()) return;
  if (eng::Text* t = costText.Get()) t->SetColor(DishLook::PriceColor(data->data.unlockPrice, data->data.unlockCurrency));
}

void ShopItem::Btn_Buy() {
  if (!data) return;
  const DishPurchase::Outcome out = DishPurchase::Buy(*data);
  if (out.Done()) {
    BuySuccess();
  } else if (out.result == DishPurchase::Result::Short) {
    // Without an open shop the shortfall is still reported, with a null caller.
    PanelShop* shop = UIManager::GetUI<PanelShop>();
    if (shop) shop->HideBanner();
    ShowShortfall(ShortfallKind::Buy, out.currency, out.price, [self = eng::Weak<ShopItem>(this)] {
      if (ShopItem* item = self.Get()) item->Btn_Buy();
    }, shop);
  }
}

void ShopItem::BuySuccess() {
  // OnShow is not run again here, so the mark and the button are switched by hand.
  if (eng::Node* own = ownObj.Get()) own->SetActive(true);
  if (eng::Node* buy = buyObj.Get()) buy->SetActive(false);
  if (PanelDishLock* lock = UIManager::OpenUIWindow<PanelDishLock>()) lock->OnOpenDish(data);
}

void ShopItem::Btn_Des() {
  if (PanelShop* shop = UIManager::GetUI<PanelShop>()) shop->Show_Des(data);
}
