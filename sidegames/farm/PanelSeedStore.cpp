/*
 * Lays the vendor's seeds out in six cells and tells him when the window closes. SaleMan opens the
 * window and then calls Show, where one index links a cell, its seed and its sold flag.
 */
#include "sidegames/farm/PanelSeedStore.h"

#include <string>

#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "sidegames/farm/SaleMan.h"
#include "sidegames/farm/SeedItem.h"

void PanelSeedStore::OnInit() {
  AddOnClickListener("Quit", [this] { Btn_Quit(); });
  for (size_t i = 0; i < items.size(); ++i)
    if (eng::Node* n = GetObject("SeedItem" + std::to_string(i + 1))) {
      items[i] = n->GetComponent<SeedItem>();
      if (!items[i]) items[i] = n->AddComponent<SeedItem>();
    }
}

void PanelSeedStore::OnOpen() {
  UIWindowBase::OnOpen();
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(false);
}

void PanelSeedStore::OnClose() {
  UIWindowBase::OnClose();
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(false);
  // However the window goes, the vendor hears of it (and leaves once he is sold out).
  if (SaleMan* man = saleMan) {
    // Cleared before the call, so a second OnClose finds no vendor and cannot send him off twice.
    saleMan = nullptr;
    man->JuadgeSaleAll();
  }
}

void PanelSeedStore::Show(SaleMan* man) {
  saleMan = man;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    // A vendor with fewer seeds than cells yields null here, and SeedItem::Show then hides the
    // cell.
    CropHindle* seed = man && i < man->sale.size() ? man->sale[i] : nullptr;
    items[i]->Show(static_cast<int>(i), seed, SaleMan::saleState[i]);
  }
}

void PanelSeedStore::Btn_Quit() { UIManager::CloseUIWindow(this, true); }
