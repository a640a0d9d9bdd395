/*
 * Runs the timed recipe offer: it shows the current recipes, counts down to the next roll and
 * refreshes early for money or an ad. LoadOffer redraws the offer for OnOpen, for Update when the
 * time is up and for both refresh buttons. It also sets allOwned_, which stops Update and swaps
 * the countdown for a note. A CoinAction subscription, held from OnOpen until Btn_Quit or OnClose,
 * keeps the price colours current.
 */
#include "ui/menu/PanelShop.h"

#include <cmath>
#include <cstdio>

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/DateTime.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/controller/ScriptMain.h"
#include "ui/menu/DishLook.h"
#include "ui/menu/DishPurchase.h"
#include "ui/menu/PanelDishInfo.h"
#include "ui/menu/ShopItem.h"
#include "ui/menu/Shortfall.h"

void PanelShop::OnInit() {
  AddOnClickListener("Quit", [this] { Btn_Quit(); });
  AddOnClickListener("Update", [this] { Btn_Update(); });
  AddOnClickListener("AdUpdate", [this] { Btn_AdUpdate(); });
  DishLook::SetText(priceText.Get(), std::to_string(DishPurchase::kRefreshPrice));
  // The template's layout is measured once here, before LoadOffer moves anything. LoadOffer
  // computes its layout from these originals, so it can run repeatedly without drift.
  if (eng::Node* frame = GetObject("Frame")) frameHeight_ = frame->SizeDelta().y;
  if (eng::Text* t = countDown.Get()) countdownY_ = t->GetNode()->AnchoredPosition().y;
  if (eng::Node* b = GetObject("Update")) buttonsY_ = b->AnchoredPosition().y;
}

void PanelShop::OnOpen() {
  UIWindowBase::OnOpen();
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(false);
  Subscribe();
  ShowRefreshPrice();
  LoadOffer();
  PlayerInfo::Inst().SetIsShowRed(false);
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Shop);
}

void PanelShop::OnClose() {
  Unsubscribe();
  HideBanner();
}

void PanelShop::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  coinAction_ = PlayerInfo::Inst().CoinAction.Add([this](Currency currency, int64_t) {
    // The refresh costs Money, but each recipe has its own currency, so the items are recoloured
    // on any change.
    if (currency == Currency::Money) ShowRefreshPrice();
    for (const eng::Weak<ShopItem>& item : items)
      if (ShopItem* i = item.Get()) i->ShowPriceColor();
  });
}

void PanelShop::Unsubscribe() {
  // Btn_Quit and OnClose both come here; the flag lets the handler be removed once.
  if (!subscribed_) return;
  subscribed_ = false;
  PlayerInfo::Inst().CoinAction.Remove(coinAction_);
}

void PanelShop::ShowRefreshPrice() {
  if (eng::Text* t = priceText.Get()) t->SetColor(DishLook::PriceColor(DishPurchase::kRefreshPrice, Currency::Money));
}

void PanelShop::LoadOffer() {
  const std::vector<std::string> ids = PlayerInfo::Inst().GetShop();
  Dish* dishes = DataManager::HasModle<Dish>() ? &DataManager::GetModle<Dish>() : nullptr;
  for (size_t i = 0; i < items.size(); ++i) {
    ShopItem* item = items[i].Get();
    if (!item) continue;
    // A slot without an id, or with no Dish model, gets null and hides itself.
    item->OnShow(dishes && i < ids.size() ? dishes->Find(ids[i]) : nullptr);
  }
  // With every recipe bought a refresh would only reshuffle them: the note replaces the
  // countdown and the refresh buttons.
  allOwned_ = dishes && dishes->AllOwned();
  for (const char* name : {"Update", "AdUpdate"})
    if (eng::Node* b = GetObject(name)) b->SetActive(!allOwned_);
  if (allOwned_) {
    // Clearing the remembered text makes Update write the countdown again if it resumes.
    shownCountdown_.clear();
    DishLook::SetText(countDown.Get(), LanguageManager::GetText("ui_shop_allowned"));
  }
  if (eng::Text* t = countDown.Get()) t->GetNode()->SetAnchoredPositionY(allOwned_ ? buttonsY_ : countdownY_);
  // Say the countdown sits at -300 and the buttons at -400: the note moves to -400 and the frame
  // loses 100 of its height.
  if (eng::Node* frame = GetObject("Frame"))
    frame->SetSizeDelta({frame->SizeDelta().x, frameHeight_ - (allOwned_ ? countdownY_ - buttonsY_ : 0.0f)});
}

std::string PanelShop::CountdownText(double secondsLeft) {
  // Rounding up keeps 00:00 for when the time is really over: 0.4 seconds gives 00:01 and 59.2
  // gives 01:00.
  const int total = secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft)) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", total / 60, total % 60);
  return text;
}

void PanelShop::Update() {
  if (allOwned_) return;
  // The offer ends five minutes after ShopUpdateTime: 90 seconds after it, -90 + 300 leaves 210,
  // shown as 03:30.
  const double left =
      (PlayerInfo::Inst().ShopUpdateTime() - eng::DateTime::Now()).TotalSeconds() + kOfferMinutes * 60.0;
  const std::string shown = CountdownText(left);
  if (shown != shownCountdown_) {
    shownCountdown_ = shown;
    std::string format = LanguageManager::GetText("sd_sxsj");
    const size_t at = format.find("{0}");
    DishLook::SetText(countDown.Get(), at == std::string::npos ? format + " " + shown : format.replace(at, 3, shown));
  }
  if (left <= 0) LoadOffer();  // rolls the new offer
}

void PanelShop::Btn_Update() {
  const DishPurchase::Outcome out = DishPurchase::RefreshShop();
  if (out.Done()) {
    LoadOffer();
    return;
  }
  // Every outcome other than Done is treated as a lack of money; the completion tries the refresh
  // again if the shop still exists.
  HideBanner();
  ShowShortfall(ShortfallKind::Buy, Currency::Money, DishPurchase::kRefreshPrice, [self = eng::Weak<PanelShop>(this)] {
    if (PanelShop* shop = self.Get()) shop->Btn_Update();
  }, this);
}

void PanelShop::Btn_AdUpdate() {
  if (!ScriptMain::Inst) return;
  ScriptMain::Inst->WatchAd(ScriptMain::AdType::shangdianshuaxin, [self = eng::Weak<PanelShop>(this)] {
    // The refresh takes effect even if the shop was closed during the ad; only the redraw needs
    // the window.
    DishPurchase::RefreshShopForAd();
    if (PanelShop* shop = self.Get()) shop->LoadOffer();
  }, nullptr);
}

void PanelShop::Btn_Quit() {
  Unsubscribe();
  UIManager::CloseUIWindow(this, true);
}

void PanelShop::HideBanner() {
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(false);
}

void PanelShop::Show_Des(DishHindle* dish) { PanelDishInfo::Show(dish); }
