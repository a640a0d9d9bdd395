#include "progress/rewards/RewardComponents.h"

#include "framework/ui/UIRegistry.h"
#include "progress/rewards/PanelAdGet.h"
#include "progress/rewards/PanelOffline.h"
#include "sim/controller/ScriptMain.h"
#include "ui/menu/MenuHooks.h"
#include "ui/shop/ShopHooks.h"

void RegisterRewardComponents() {
  RegisterWindow<PanelAdGet>();
  RegisterWindow<PanelOffline>();
}

void InstallRewardHooks() {
  ScriptMain::Hooks().showOfflineAward = [](int reward) { PanelOffline::Open(reward); };
  // A purchase that runs short offers coins for a video.
  MenuHooks::Inst().showTip = [](Currency c, int price, std::function<void()> complete, UIWindowBase* caller) {
    PanelAdGet::ShowTip(c, price, std::move(complete), caller);
  };
  MenuHooks::Inst().showTipNew = [](Currency c, int price, std::function<void()> complete, UIWindowBase* caller) {
    PanelAdGet::ShowTipNew(c, price, std::move(complete), caller);
  };
  ShopHooks::Inst().showTipNew = [](Currency c, int64_t num, std::function<void()> complete, UIWindowBase* caller) {
    PanelAdGet::ShowTipNew(c, num, std::move(complete), caller);
  };
}
