/*
 * Pays out the coin shower tap by tap, then the closing gift. OnOpen resets the tallies and the
 * views, Btn_Click credits each accepted tap at once, and RemoveOnClickListener stops the tapping,
 * pays through PayGift and schedules the close. The window does not count the time down itself:
 * its owner has to call ShowTime and, at the end, RemoveOnClickListener.
 */
#include "sim/visitors/PanelCaishen.h"

#include <string>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/interact/Animator.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/tables/ActorFx.h"
#include "sim/visitors/Caishen.h"
#include "sim/visitors/VisitorHooks.h"

namespace {
void ShowCaishenNode(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}
}  // namespace

void PanelCaishen::OnInit() { AddOnClickListener("Click", [this] { Btn_Click(); }); }

void PanelCaishen::OnOpen() {
  UIWindowBase::OnOpen();
  ShowCaishenNode(GetObject("m_Caishen"), true);
  ShowCaishenNode(GetObject("m_Reward"), false);
  ShowCaishenNode(GetObject("tip"), true);
  ShowCaishenNode(GetObject("Click"), true);
  coinsWon = ticketsWon = 0;
  ended = false;
  lastClick_ = -1.0;
  ShowTime(static_cast<int>(Caishen::disappearTime));
  ActorFx::Play("csxf");
}

void PanelCaishen::ShowTime(int seconds) {
  if (eng::Text* t = GetText("timeText")) t->SetText(std::to_string(seconds));
}

bool PanelCaishen::Btn_Click() {
  if (ended) return false;
  const double now = eng::Time::UnscaledTime();
  // lastClick_ is negative until the first tap, which therefore always passes this test. After a
  // tap at 5.0 s, one at 5.1 s is refused and one at 5.3 s counts; refused taps do not restart the
  // gap.
  if (lastClick_ >= 0 && now - lastClick_ < kClickGap) return false;
  lastClick_ = now;
  ShowCaishenNode(GetObject("tip"), false);
  if (eng::Node* view = GetObject("m_Caishen"))
    if (auto* a = view->GetComponent<eng::Animator>()) a->SetTrigger("saqian");
  // A draw of 0.05 or less gives one ticket, a higher one coins: Level() 4 pays 5 coins, and
  // without a Restaurant model the tap pays 1.
  if (eng::Random::Inst().Value() > kTicketChance) {
    const int coins = (DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0) + 1;
    PlayerInfo::Inst().CoinDeal(coins, Currency::Coin);
    if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(coins, Currency::Coin, nullptr);
    coinsWon += coins;
  } else {
    PlayerInfo::Inst().CoinDeal(1, Currency::Money);
    if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(1, Currency::Money, nullptr);
    ++ticketsWon;
  }
  return true;
}

void PanelCaishen::RemoveOnClickListener() {
  // The flag is set before the payment, so a second call cannot pay the gift twice, and Btn_Click
  // refuses taps from here on.
  if (ended) return;
  ended = true;
  ShowCaishenNode(GetObject("m_Caishen"), false);
  ShowCaishenNode(GetObject("Click"), false);
  ShowCaishenNode(GetObject("m_Reward"), true);
  const int reward = PayGift();
  if (eng::Text* t = GetText("Amount")) t->SetText("+" + std::to_string(reward));
  Invoke(
      [this] {
        // The window may have been closed during the delay, hence the check.
        if (UIManager::IsExitShowUI(this)) UIManager::CloseUIWindow(this, true);
      },
      1.5);
}

// Reads the shower count but does not raise it, so the caller must do that first. Being static, it
// can pay without an open window.
int PanelCaishen::PayGift() {
  const int L = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().curLevel().level : 1;
  const int reward = Caishen::Reward(PlayerInfo::Inst().CaishenCollectTimes(), L);
  PlayerInfo::Inst().CoinDeal(reward, Currency::Money);
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(reward, Currency::Money, nullptr);
  if (VisitorHooks::Inst().refreshCaishenLabel) VisitorHooks::Inst().refreshCaishenLabel();
  return reward;
}

// The totals cover the taps alone, as PayGift adds nothing to ticketsWon.
void PanelCaishen::OnClose() {
  UIWindowBase::OnClose();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Caishen_Award, {{"金币", std::to_string(coinsWon)},
                                                                      {"粮票", std::to_string(ticketsWon)}});
}
