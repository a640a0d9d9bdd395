/*
 * Grants a timed privilege after a rewarded video and shows either the offer or the running
 * countdown. The player profile holds the type flag and the start time, and the window asks
 * PanelHome::PrivilegeLeft what remains: on opening, at each step and before asking for a video.
 * ShowRunning and ShowOff each switch the whole view and stop the previous countdown, so at most
 * one repeating step runs.
 */
#include "progress/packs/PanelPrivilege.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "data/profile/PlayerInfo.h"
#include "engine/base/DateTime.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/PanelHome.h"

namespace {
// The countdown steps twice a second but its text changes once a second, so an unchanged text is
// not set again.
void SetPrivilegeText(eng::Text* t, const std::string& value) {
  if (t && t->GetText() != value) t->SetText(value);
}
void ShowPrivilegeNode(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}
}  // namespace

// Static because the video may end after the window is gone; the home screen and the ads are
// therefore looked up and tested here.
void PanelPrivilege::GainPrivilege() {
  PlayerInfo& player = PlayerInfo::Inst();
  player.SetVipPrivilegeType(1);
  player.SetVipPrivilegeTime(eng::DateTime::Now());
  // A boost already running longer keeps its time.
  player.SetGainCoinTime(std::max(player.GainCoinTime(), kBoostSeconds));
  // With 120 s left the boost becomes 300 s; with 400 s left it stays at 400.
  player.SetGainSpeedTime(std::max(player.GainSpeedTime(), kBoostSeconds));
  if (MobileAdManager* ads = MobileAdManager::Instance) {
    ads->HideBannerAd(true);
    ads->HideBannerAd(false);
  }
  if (PanelHome* home = UIManager::GetUI<PanelHome>()) {
    home->InitGainTime();
    home->InitPrivilege();  // moves the bottom bar to (0, 0) and starts the countdown
  }
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::VIP);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_VIP);
}

void PanelPrivilege::OnInit() {
  AddOnClickListener("Gain", [this] { Btn_Gain(); });
  AddOnClickListener("close", [this] { UIManager::CloseUIWindow(this, true); });
}

void PanelPrivilege::OnOpen() {
  UIWindowBase::OnOpen();
  adPending_ = false;
  PlayerInfo& player = PlayerInfo::Inst();
  if (PanelHome::PrivilegeLeft() > eng::TimeSpan()) {
    ShowRunning();
    return;
  }
  // The countdown does not run while the window is closed, so a privilege that ended meanwhile may
  // still have its flag set.
  if (player.VipPrivilegeType() == 1) player.SetVipPrivilegeType(0);  // found over on opening
  ShowOff("m_vipdes_11");
}

void PanelPrivilege::OnClose() {
  UIWindowBase::OnClose();
  StopCounting();
}

void PanelPrivilege::ShowRunning() {
  SetPrivilegeText(tipLabel.Get(), LanguageManager::GetText("m_vipdes_1"));
  SetPrivilegeText(timeLabel.Get(), LanguageManager::GetText("ui_vip_timeleft"));
  ShowPrivilegeNode(timeImage.Get(), true);
  ShowPrivilegeNode(adsBtn.Get(), false);
  ShowCard(true);
  StopCounting();
  step_ = InvokeRepeating([this] { Step(); }, kStep, kStep);
  // The first repeat comes only after kStep, so this call fills in the time at once. It must
  // follow the assignment of step_: if the time is already up, Step ends in ShowOff, which cancels
  // that handle.
  Step();
}

void PanelPrivilege::ShowOff(const char* tipKey) {
  StopCounting();
  SetPrivilegeText(tipLabel.Get(), LanguageManager::GetText(tipKey));
  SetPrivilegeText(timeLabel.Get(), LanguageManager::GetText("ui_vip_lasts"));
  SetPrivilegeText(adsTime.Get(), LanguageManager::GetText("m_vipdes_5"));
  ShowPrivilegeNode(adsBtn.Get(), true);
  ShowCard(false);
}

void PanelPrivilege::ShowCard(bool running) {
  // Without the "watch" button the running privilege has a shorter card of its own.
  ShowPrivilegeNode(GetObject("Panel"), !running);
  ShowPrivilegeNode(GetObject("PanelRun"), running);
}

void PanelPrivilege::StopCounting() {
  // The handle is emptied as it is cancelled, so Counting turns false and a second call does
  // nothing.
  if (step_) CancelInvoke(std::exchange(step_, {}));
}

void PanelPrivilege::Step() {
  const eng::TimeSpan left = PanelHome::PrivilegeLeft();
  if (left > eng::TimeSpan()) {
    char buf[24];
    // Hours are folded into the minutes: 1 h 5 min reads 65:00.
    std::snprintf(buf, sizeof buf, "%02d:%02d", left.Minutes() + left.Hours() * 60, left.Seconds());
    SetPrivilegeText(adsTime.Get(), buf);
    return;
  }
  PlayerInfo::Inst().SetVipPrivilegeType(0);
  ShowOff("m_vipdes_8");
}

void PanelPrivilege::Btn_Gain() {
  if (adPending_ || !ScriptMain::Inst || PanelHome::PrivilegeLeft() > eng::TimeSpan()) return;
  adPending_ = true;
  // The callbacks hold the window weakly, since it may be destroyed while the video plays.
  eng::Weak<PanelPrivilege> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::goumailibao,
      [self] {
        GainPrivilege();  // the video was watched: the privilege is the player's even if the window went
        // A window that is alive but closed only drops its pending flag; ShowRunning would start a
        // countdown on it.
        if (PanelPrivilege* w = self.Get()) {
          w->adPending_ = false;
          if (UIManager::IsExitShowUI(w)) w->ShowRunning();
        }
      },
      [self] {
        if (PanelPrivilege* w = self.Get()) w->adPending_ = false;
      });
}
