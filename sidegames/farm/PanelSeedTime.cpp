/*
 * Trades one rewarded video for a full set of planting charges; adPending_ blocks another request
 * until one of the two callbacks answers.
 */
#include "sidegames/farm/PanelSeedTime.h"

#include "data/profile/PlayerInfo.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sidegames/farm/Farm.h"
#include "sim/controller/ScriptMain.h"

void PanelSeedTime::OnInit() {
  AddOnClickListener("Get", [this] { Btn_Get(); });
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
}

void PanelSeedTime::Btn_Get() {
  if (adPending_ || !ScriptMain::Inst) return;
  adPending_ = true;
  // The answer can come after the window is destroyed, so both callbacks hold a weak reference.
  // The refill and the analytics event don't depend on it and still happen then.
  eng::Weak<PanelSeedTime> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::lixianshuangbei,
      [self] {
        PanelSeedTime* w = self.Get();
        if (w) w->adPending_ = false;
        PlayerInfo::Inst().SetResidueSeedTime(Farm::kChargeCap);
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_zhongzhi);
        if (w && UIManager::IsExitShowUI(w)) UIManager::CloseUIWindow(w, true);
      },
      [self] {
        if (PanelSeedTime* w = self.Get()) w->adPending_ = false;
      });
}
