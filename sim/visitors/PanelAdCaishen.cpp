/*
 * Shows the shower offer and passes the player's choice to one stored callback. ShowTip fills the
 * texts and takes the callback; a watched video, the Close button and the closing of the window
 * all report through Answer, which lets just the first of them through. adPending_ holds back a
 * second video request while one is running.
 */
#include "sim/visitors/PanelAdCaishen.h"

#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "sim/controller/ScriptMain.h"
#include "sim/visitors/Caishen.h"
#include "sim/visitors/VisitorHooks.h"

void PanelAdCaishen::OnInit() {
  AddOnClickListener("Ad", [this] { Btn_Ad(); });
  AddOnClickListener("Close", [this] { Btn_Close(); });
}

void PanelAdCaishen::ShowTip(std::function<void(bool)> complete) {
  complete_ = std::move(complete);
  adPending_ = false;
  if (eng::Text* t = GetText("Num")) t->SetText("x" + std::to_string(Caishen::NextReward()));
  if (eng::Text* t = GetText("Tip")) {
    std::string tip = LanguageManager::GetText("m_cszh_time");
    const std::string count =
        "<color=#FF6200>" + std::to_string(PlayerInfo::Inst().CaishenCollectTimes()) + "</color>/50";
    const size_t at = tip.find("{0}");
    if (at != std::string::npos) tip.replace(at, 3, count);
    t->SetText(tip);
  }
}

// The callback is moved out and cleared before it runs, so a later or nested Answer finds nothing
// to call. After Btn_Close has answered, the Answer in OnClose therefore does nothing.
void PanelAdCaishen::Answer(bool watched) {
  auto complete = std::move(complete_);
  complete_ = nullptr;
  if (complete) complete(watched);
}

void PanelAdCaishen::OnClose() {
  UIWindowBase::OnClose();
  // However the window goes, he hears the answer once: no video means he walks on.
  Answer(false);
}

void PanelAdCaishen::Btn_Ad() {
  if (adPending_) return;
  adPending_ = true;
  // The video can end after the window is gone, so the callbacks hold a weak reference and check
  // it.
  eng::Weak<PanelAdCaishen> self = this;
  auto success = [self] {
    PanelAdCaishen* w = self.Get();
    if (!w) return;
    w->adPending_ = false;
    // Must come before the close, because OnClose would otherwise answer false first.
    w->Answer(true);
    if (UIManager::IsExitShowUI(w)) UIManager::CloseUIWindow(w, true);
  };
  auto fail = [self] {
    // A failed video leaves the callback unanswered, so the player can try again or close.
    if (PanelAdCaishen* w = self.Get()) w->adPending_ = false;
  };
  if (VisitorHooks::Inst().watchAd)
    VisitorHooks::Inst().watchAd(success, fail);
  else if (ScriptMain::Inst)
    ScriptMain::Inst->WatchAd(ScriptMain::AdType::huobibugou, success, fail);
  else
    fail();
}

void PanelAdCaishen::Btn_Close() {
  Answer(false);
  UIManager::CloseUIWindow(this, true);
}
