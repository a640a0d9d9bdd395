#pragma once
// The bill of a table the player tapped: the dishes (a recycling list of pooled "BillItem"
// cells), the sales total, the level bonus, the half-pay mark, the earnings and the tip a
// video brings. "close" pays the earnings; "Confirm" pays the tip instead after a video (at
// once while the tutorial guides). Closed any other way it still pays the earnings once.
// The window keeps its own copy of the order, so the table's next group cannot change it.
//
// Template component "PanelBill": the window properties; children by name (objsList): "Bg",
// "TableName", "Guests", "Time", "Sold", "Bonus", "Sale", "Earn", "Tip", "List" (a
// LoopScrollRect), and the buttons "close", "Confirm".
#include <cstdint>
#include <string>

#include "data/models/DishOrder.h"
#include "framework/ui/UIWindowBase.h"

class GuestOrder;
class Table;

class PanelBill : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelBill";
  static constexpr const char* kCellTemplate = "BillItem";

  // The tip for a bill of `earn` at level number `levelNumber`: (earn, or earn ÷ 5 under the
  // coin boost) × L × 8 + 3000, ×5 under the boost; in 64 bits.
  static int64_t Tip(int64_t earn, int levelNumber, bool coinBoost);
  // The order's totals as the table settled them, without counting the portions as sold.
  struct Totals {
    int64_t sold = 0;
    int64_t cost = 0;
    bool isSale = false;
  };
  static Totals TotalsOf(const DishOrder& order);

  // Opens the bill of `table` (earnings `earn`, not yet credited).
  static PanelBill* Open(Table* table, const GuestOrder& order, int64_t earn);
  void ShowBill(Table* table, const GuestOrder& order, int64_t earn);

  DishOrder orders;  // the copy shown
  int64_t earn = 0;
  int64_t tip = 0;
  bool paid = false;

  void OnInit() override;
  void OnClose() override;

  void Btn_Close();
  void Btn_Confirm();

 private:
  void PayEarnings();
  void FillList();
  int serial_ = 0;
  bool adPending_ = false;
};
