/*
 * Presents the reward earned while the player was away and pays it once, plain or doubled after a
 * video. ShowAward resets the payment state and fills the labels, and PayAward takes the waiting
 * reward from ScriptMain. The buttons, the video callback and OnClose all reach PayAward, where
 * the paid flag lets the first one through.
 */
#include "progress/rewards/PanelOffline.h"

#include <algorithm>
#include <string>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "engine/base/DateTime.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/controller/ScriptMain.h"

namespace {

// Replaces the first occurrence of the token and returns the text unchanged if it is absent.
std::string Fill(std::string text, const std::string& token, const std::string& value) {
  const size_t at = text.find(token);
  if (at != std::string::npos) text.replace(at, token.size(), value);
  return text;
}

}  // namespace

PanelOffline* PanelOffline::Open(int64_t num) {
  auto* w = UIManager::OpenUIWindow<PanelOffline>();
  if (w) w->ShowAward(num);
  return w;
}

// Both arguments are minutes. With a limit of 120, away 90 fills in 1 and 30, while away 135 fills
// in 2 and 15 and uses the capped text with a limit of 2 hours. A negative time shows as 0.
std::string PanelOffline::AwayText(int away, int limit) {
  const int shown = std::max(0, away);
  std::string hm = LanguageManager::GetText("ui_offline_hm");
  hm = Fill(Fill(hm, "{0}", std::to_string(shown / 60)), "{1}", std::to_string(shown % 60));
  if (away >= limit)
    return Fill(Fill(LanguageManager::GetText("ui_offline_capped"), "{0}", hm), "{1}", std::to_string(limit / 60));
  return Fill(LanguageManager::GetText("ui_offline_away"), "{0}", hm);
}

void PanelOffline::ShowAward(int64_t num) {
  ++serial_;
  // A negative amount is shown as 0. This field feeds the label; the payment itself comes from
  // TakeOfflineAward.
  award = std::max<int64_t>(0, num);
  paid = false;
  adPending_ = false;
  awayMinutes = ScriptMain::Inst ? ScriptMain::WholeMinutes(ScriptMain::Inst->OfflineAway()) : 0;
  limitMinutes = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().curLevel().offline * 60 : 0;
  if (eng::Text* t = GetText("Amount")) t->SetText("+" + RewardCalls::Amount(award));
  // A reward left from an earlier start that was cut short shows without a time away.
  if (eng::Text* t = GetText("Away")) t->SetText(awayMinutes >= 1 ? AwayText(awayMinutes, limitMinutes) : "");
}

void PanelOffline::OnInit() {
  AddOnClickListener("Get", [this] { Btn_Get(); });
  AddOnClickListener("Double", [this] { Btn_Double(); });
}

void PanelOffline::OnOpen() {
  UIWindowBase::OnOpen();
  // The banner is tied to this window: shown here and hidden again in OnClose.
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(false);
}

void PanelOffline::OnClose() {
  UIWindowBase::OnClose();
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(false);
  // Closed by something else (every window closing at once): the plain reward still goes out.
  if (!paid) PayAward(1);
}

void PanelOffline::PayAward(int times) {
  if (paid) return;
  // Set before the reward is taken, so the OnClose that follows a button cannot take it again.
  paid = true;
  // The controller pays the waiting reward and clears it in one store commit.
  RewardCalls::Burst(ScriptMain::TakeOfflineAward(times), Currency::Coin);
}

void PanelOffline::Btn_Get() {
  if (paid) return;
  PayAward(1);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::OffLine);
  UIManager::CloseUIWindow(this, true);
}

void PanelOffline::Btn_Double() {
  if (paid || adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  eng::Weak<PanelOffline> self = this;
  const int serial = serial_;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::lixianshuangbei,
      [self, serial] {
        PanelOffline* w = self.Get();
        // Closing the window during the video pays the plain reward through OnClose, so a late
        // success finds paid set and adds nothing.
        if (!w || w->serial_ != serial || w->paid) return;
        w->adPending_ = false;
        // The double must be paid before closing, or OnClose would pay the plain reward and use up
        // the single payment.
        w->PayAward(2);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::OffLine_Double);
        if (UIManager::IsExitShowUI(w)) UIManager::CloseUIWindow(w, true);
      },
      [self] {
        if (PanelOffline* w = self.Get()) w->adPending_ = false;
      });
}
