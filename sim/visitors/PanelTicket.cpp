/*
 * Shows the level's fine and charges it on confirmation. OnOpen fixes the amount, while
 * Btn_Confirm limits it to the coins held at that moment, so less than the amount shown may be
 * taken.
 */
#include "sim/visitors/PanelTicket.h"

#include <string>

#include "data/format/DataTool.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/DateTime.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "sim/tables/ActorFx.h"
#include "sim/visitors/Checker.h"

void PanelTicket::OnInit() { AddOnClickListener("Confirm", [this] { Btn_Confirm(); }); }

void PanelTicket::OnOpen() {
  UIWindowBase::OnOpen();
  fine = Checker::Fine();
  if (eng::Text* t = GetText("Date")) t->SetText(eng::DateTime::Now().ToString().substr(0, 19));
  if (eng::Text* t = GetText("Amount")) t->SetText("-" + DataTool::FormatCurrency(fine, 2));
  Invoke([] { ActorFx::Play("fkgz"); }, 0.1);
}

int64_t PanelTicket::Btn_Confirm() {
  const int64_t paid = Checker::Payable(fine, PlayerInfo::Inst().Coin());
  if (paid > 0) PlayerInfo::Inst().CoinDeal(-paid, Currency::Coin);
  // With the fine at zero, a second press finds nothing payable.
  fine = 0;
  UIManager::CloseUIWindow(this, true);
  return paid;
}
