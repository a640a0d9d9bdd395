/*
 * Trades one video for a timed coin or speed boost. OnGain records which boost and which badge the
 * window stands for, and Btn_Ad reads both when the video succeeds, stores the boost time in
 * PlayerInfo and then notifies the badge.
 */
#include "progress/rewards/PanelGain.h"

#include "data/profile/PlayerInfo.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/GainItem.h"

void PanelGain::OnGain(bool isGain, GainItem* item) {
  m_IsCoinGain = isGain;
  gainItem = item;
  if (eng::Node* v = GetObject("CoinView")) v->SetActive(isGain);
  if (eng::Node* v = GetObject("SpeedView")) v->SetActive(!isGain);
}

void PanelGain::OnInit() {
  AddOnClickListener("Ad", [this] { Btn_Ad(); });
  AddOnClickListener("Close", [this] { Btn_Close(); });
}

void PanelGain::OnOpen() {
  UIWindowBase::OnOpen();
  // Clears a flag left by an unanswered video, which would keep the Ad button blocked.
  adPending_ = false;
}

void PanelGain::Btn_Ad() {
  if (adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelGain> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::huobibugou,
      [self] {
        PanelGain* w = self.Get();
        if (!w) return;
        w->adPending_ = false;
        PlayerInfo& player = PlayerInfo::Inst();
        if (w->m_IsCoinGain) {
          player.SetGainCoinTime(kCoinSeconds);
          SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_zengyi);
        } else {
          player.SetGainSpeedTime(kSpeedSeconds);
          SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_jiasu);
        }
        // The badge is held weakly: if it is gone, the boost is still granted and just the badge
        // update is skipped.
        if (GainItem* item = w->gainItem.Get()) item->GainState(w->m_IsCoinGain);
        // The window may have been closed during the video, so it is closed only if showing.
        if (UIManager::IsExitShowUI(w)) UIManager::CloseUIWindow(w, true);
      },
      [self] {
        if (PanelGain* w = self.Get()) w->adPending_ = false;
      });
}

void PanelGain::Btn_Close() { UIManager::CloseUIWindow(this, true); }
