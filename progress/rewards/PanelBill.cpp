/*
 * Shows a table's bill and pays either its earnings or a larger tip, once per bill. Open passes
 * the order to ShowBill, which copies it, fills the labels and has FillList bind the dish rows to
 * that copy. The two buttons, OnClose and the video callback all go through the paid flag, so
 * whichever settles the bill first shuts out the others. The serial number ties a video's answer
 * to the bill it was requested for, since one window can show several bills in turn.
 */
#include "progress/rewards/PanelBill.h"

#include <utility>

#include "data/models/DataManager.h"
#include "data/models/DishHindle.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/DateTime.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/rewards/BillItem.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/controller/ScriptMain.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/GuestOrder.h"
#include "sim/tables/Table.h"

// Without the boost, earn 1000 at level 2 gives 1000 * 2 * 8 + 3000 = 19000. Under the boost, earn
// 5000 is first cut to 1000 and the result multiplied by 5, giving 95000, so the flat 3000 is
// boosted too. The division by 5 drops any remainder.
int64_t PanelBill::Tip(int64_t earn, int levelNumber, bool coinBoost) {
  const int64_t base = coinBoost ? earn / 5 : earn;
  int64_t tip = base * levelNumber * 8 + 3000;
  if (coinBoost) tip *= 5;
  return tip;
}

// The portions are widened to 64 bits before multiplying so that large orders do not overflow an
// int. A single dish that is not unlocked is enough to set isSale for the whole bill.
PanelBill::Totals PanelBill::TotalsOf(const DishOrder& order) {
  Totals t;
  for (const auto& [dish, portions] : order) {
    t.sold += static_cast<int64_t>(portions) * dish->SoldPrice();
    t.cost += static_cast<int64_t>(portions) * dish->data.buyPrice;
    if (!dish->IsUnlock()) t.isSale = true;
  }
  return t;
}

PanelBill* PanelBill::Open(Table* table, const GuestOrder& order, int64_t earn) {
  auto* w = UIManager::OpenUIWindow<PanelBill>();
  if (w) w->ShowBill(table, order, earn);
  return w;
}

void PanelBill::ShowBill(Table* table, const GuestOrder& order, int64_t amount) {
  // A bill still open from another table pays its earnings before this one shows.
  if (!paid && serial_ > 0) PayEarnings();
  // A new number makes a successful video answer for the previous bill fail its check in
  // Btn_Confirm.
  ++serial_;
  orders = order.orders;  // a copy: the table's next group cannot change this bill
  earn = amount;
  paid = false;
  adPending_ = false;

  const bool boost = PlayerInfo::Inst().GainCoinTime() >= 1;
  if (eng::Image* bg = GetImage("Bg")) bg->SetSprite(PlayerInfo::Inst().CustomerTime() > 0 ? "js_bg_2" : "js_bg");
  if (eng::Text* t = GetText("TableName")) t->SetText(table ? table->TableName() : "");
  if (eng::Text* t = GetText("Guests")) t->SetText(std::to_string(table ? table->PeopleNum() : 0));
  if (eng::Text* t = GetText("Time")) t->SetText(eng::DateTime::Now().ToString("yyyy-MM-dd HH:mm"));

  const Totals totals = TotalsOf(orders);
  if (eng::Text* t = GetText("Sold")) t->SetText(RewardCalls::Amount(totals.sold));
  if (eng::Node* sale = GetObject("Sale")) sale->SetActive(totals.isSale);
  const float account =
      DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().curLevel().account : 0.0f;
  // The share is turned into a whole percent, with 0.5 added so the cast rounds to nearest: 0.25
  // becomes 25.5 and shows as +25%.
  if (eng::Text* t = GetText("Bonus"))
    t->SetText("+" + std::to_string(static_cast<int>(account * 100.0f + 0.5f)) + "%");
  if (eng::Text* t = GetText("Earn")) t->SetText(RewardCalls::Amount(earn));
  tip = Tip(earn, RewardCalls::LevelNumber(), boost);
  if (eng::Text* t = GetText("Tip")) t->SetText(RewardCalls::Amount(tip));
  FillList();
}

void PanelBill::FillList() {
  auto* list = GetObject("List")->GetComponent<eng::LoopScrollRect>();
  if (!list) return;
  eng::Node* content = list->content.Get();
  list->getObject = [content](int) { return PoolManager::CreateObjectByPool(kCellTemplate, content, true); };
  list->returnObject = [](eng::Node* cell) { PoolManager::DestoryByRecycle(cell, true); };
  // The index counts entries of the window's own copy, so orders must keep its size and sequence
  // while the list is showing.
  list->provideData = [this](eng::Node* cell, int i) {
    auto entry = orders.begin() + i;
    if (auto* item = cell->GetComponent<BillItem>()) item->Show(*entry->first, entry->second);
  };
  // The count and the three callbacks are set before RefillCells, which needs them to build the
  // rows.
  list->totalCount = static_cast<int>(orders.size());
  list->RefillCells();
}

void PanelBill::OnInit() {
  AddOnClickListener("close", [this] { Btn_Close(); });
  AddOnClickListener("Confirm", [this] { Btn_Confirm(); });
}

void PanelBill::OnClose() {
  UIWindowBase::OnClose();
  // Closed by anything else (every window closing at once, a tutorial step): the earnings
  // are still the player's.
  if (!paid) PayEarnings();
}

// The flag is set before paying, so a repeated call, such as OnClose following Btn_Close, returns
// without paying twice.
void PanelBill::PayEarnings() {
  if (paid) return;
  paid = true;
  RewardCalls::Pay(earn, Currency::Coin);
}

void PanelBill::Btn_Close() {
  PayEarnings();
  UIManager::CloseUIWindow(this, true);
}

void PanelBill::Btn_Confirm() {
  if (paid || adPending_) return;
  // Worked out again at the tap from the current level and boost, then captured by the callback,
  // so changes during the video do not alter it.
  const int64_t amount = Tip(earn, RewardCalls::LevelNumber(), PlayerInfo::Inst().GainCoinTime() >= 1);
  if (ActorHooks::Inst().Guiding()) {
    // The tutorial shows the tip without a video.
    paid = true;
    RewardCalls::Pay(amount, Currency::Coin);
    UIManager::CloseUIWindow(this, true);
    return;
  }
  if (!ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelBill> self = this;
  const int serial = serial_;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::goumaifeibiao,
      [self, serial, amount] {
        PanelBill* w = self.Get();
        // If the bill was closed during the video, OnClose has already paid the earnings, so paid
        // is true and the tip is not added to them.
        if (!w || w->serial_ != serial || w->paid) return;
        w->adPending_ = false;
        w->paid = true;
        RewardCalls::Pay(amount, Currency::Coin);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_xiaofei);
        if (UIManager::IsExitShowUI(w)) UIManager::CloseUIWindow(w, true);
      },
      [self] {
        if (PanelBill* w = self.Get()) w->adPending_ = false;
      });
}
