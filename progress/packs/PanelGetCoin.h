#pragma once
// The currency mall: the timed free gifts that ripen with play time, the packs earned with
// videos ("1/3"), the starter gift and the flash deal with its "Discount" offer. Opened from
// the home screen's Mall and currency buttons and from the not-enough window's Mall
// shortcut; a banner shows while it is open.
//
// Template component "PanelGetCoin": the window properties; children by name (objsList):
// "Close", "List" (a ScrollRect) with "List/Content". The window fills the list with one
// "PayAwardItem" cell per pack row (named "Pack" + row index) and puts the "MallDiscount"
// offer over itself as its child "Discount" (buttons "Discount/DiscountCard/Go" and
// ".../DiscountClose").
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class PayAwardHindle;
class PayAwardItem;

class PanelGetCoin : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelGetCoin";
  static constexpr const char* kCellTemplate = "PayAwardItem";
  static constexpr const char* kDiscountTemplate = "MallDiscount";
  static constexpr float kCellHeight = 210.0f;
  static constexpr float kCellGap = 16.0f;
  static constexpr float kListPad = 12.0f;

  std::vector<PayAwardItem*> items;  // by row index

  // Where a row's cell stands before the mall moves the chest and the timed gifts: the chest,
  // the timed gifts, the starter gift, the flash deal, the daily ticket bag, then the rest in
  // table order.
  static int ShelfOf(const PayAwardHindle& row);

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // Lays out every cell again (and at midnight, after the daily reset).
  void ShowUpdate();
  // The discount offer of `cell` (the flash deal), over the mall.
  void ShowDiscount(PayAwardItem* cell);
  void HideDiscount();
  bool DiscountShown() const;
  // The cell of the row at `index` (null when none).
  PayAwardItem* Item(int index) const;

 private:
  void MakeCells();
  void Arrange();
  eng::NodeRef discount_;
  eng::Weak<PayAwardItem> discountCell_;
};
