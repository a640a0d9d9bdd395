/*
 * Presents gift pack kPackType with a staged entrance and passes the taking of it to QuotaHooks.
 * OnOpen fills the texts through ShowPack, resets the pieces to zero scale and starts PopIn.
 * Btn_Sure calls the take hook, whose answer refreshes the home screen and this window, and closes
 * the window when the pack was granted.
 */
#include "ui/settings/PanelQuota.h"

#include <string>

#include "data/format/DataTool.h"
#include "data/tables/LocalTables.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "ui/home/PanelHome.h"
#include "ui/settings/QuotaHooks.h"

QuotaHooks& QuotaHooks::Inst() {
  static QuotaHooks hooks;
  return hooks;
}

void PanelQuota::OnInit() {
  AddOnClickListener("close", [this] { UIManager::CloseUIWindow(this, true); });
  AddOnClickListener("sure", [this] { Btn_Sure(); });
}

void PanelQuota::OnOpen() {
  UIWindowBase::OnOpen();
  ShowPack();
  for (eng::NodeRef* n : {&m_Pay, &m_Money, &m_Title})
    if (eng::Node* node = n->Get()) {
      // Tweens left from an earlier opening would keep scaling the node after the reset.
      eng::Tween::KillAll(node);
      node->SetLocalScale(0.0f);
    }
  if (eng::Node* c = m_Close.Get()) c->SetActive(false);
  if (popIn_) StopRoutine(popIn_);
  popIn_ = StartRoutine(PopIn());
}

eng::Routine PanelQuota::PopIn() {
  // Title, amount and button start at 0, 0.2 and 0.4 seconds; the last one ends at 0.9 and the
  // close button appears at 1.0.
  eng::Tween::Scale(m_Title.Get(), 1.0f, 0.5);
  co_await eng::Wait(0.2);
  eng::Tween::Scale(m_Money.Get(), 1.0f, 0.5);
  co_await eng::Wait(0.2);
  eng::Tween::Scale(m_Pay.Get(), 1.0f, 0.5);
  co_await eng::Wait(0.6);
  if (eng::Node* c = m_Close.Get()) c->SetActive(true);
}

void PanelQuota::ShowPack() {
  int64_t coins = 0, tickets = 0;
  int ads = 0;
  try {
    // The last matching row wins; with none, or when loading throws, the amounts stay 0 and the
    // window still opens.
    for (const PayAwardData& row : LoadLocal<LocalPayAward>().data)
      if (row.type == kPackType) {
        coins = row.coinNum;
        tickets = row.foodNum;
        ads = row.adTimes;
      }
  } catch (const std::exception& e) {
    eng::Log::Error(e.what());
  }
  const int watched = QuotaHooks::Inst().adTimes ? QuotaHooks::Inst().adTimes() : 0;
  GetText("Coins")->SetText("x" + DataTool::FormatCurrency(coins, 2));
  GetText("Tickets")->SetText("x" + std::to_string(tickets));
  GetText("Progress")->SetText(std::to_string(watched) + "/" + std::to_string(ads));
}

void PanelQuota::Btn_Sure() {
  auto& take = QuotaHooks::Inst().take;
  if (!take) {
    eng::Log::Warning("the quota pack cannot be taken: the gift packs are not in the game");
    return;
  }
  eng::Weak<PanelQuota> self = this;
  take([self](bool granted) {
    // The home screen is refreshed whatever the answer, and before the check that this window
    // still exists.
    if (auto* home = UIManager::GetUI<PanelHome>()) home->UpdateQuota();
    PanelQuota* w = self.Get();
    if (!w) return;
    w->ShowPack();  // the videos counted so far
    if (granted && UIManager::IsExitShowUI(w)) UIManager::CloseUIWindow(w, true);
  });
}
