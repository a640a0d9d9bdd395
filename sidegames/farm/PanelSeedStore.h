#pragma once
// The seed vendor's cart: his six seeds with their name, growing time, harvest worth and
// price. "Buy" pays the price in coins for one seed ("jbbg" when the coins fall short);
// a seed bought shows sold. "Quit" closes, and the vendor leaves once all six are sold.
//
// Template component "PanelSeedStore": the window properties; children by name: "Quit",
// the cells "SeedItem1".."SeedItem6" (each a SeedItem), "Seeds" (their row).
#include <array>

#include "framework/ui/UIWindowBase.h"

class SaleMan;
class SeedItem;

class PanelSeedStore : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSeedStore";

  std::array<SeedItem*, 6> items{};
  SaleMan* saleMan = nullptr;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // Fills the cells with the vendor's seeds and sold flags.
  void Show(SaleMan* man);
  void Btn_Quit();
};
