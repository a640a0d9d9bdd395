/*
 * Wires the gift packs into the rest of the game. One function binds the template properties of
 * the privilege window and the pack cell to their fields and registers the mall window, the other
 * sets the pack model's factory and fills the hooks that the controller, the red dots and the home
 * screen call. The hooks capture nothing and look up the model or window each time they run, so
 * none of them holds a pointer that a reload could leave stale.
 */
#include "progress/packs/PackComponents.h"

#include "data/models/DataManager.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/packs/PanelGetCoin.h"
#include "progress/packs/PanelPrivilege.h"
#include "progress/packs/PayAward.h"
#include "progress/packs/PayAwardItem.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/PanelHome.h"

namespace {
// Null when DataManager reports no pack model. The hooks test for it and then do nothing, show no
// dot or answer 1.
PayAward* Packs() { return DataManager::HasModle<PayAward>() ? &DataManager::GetModle<PayAward>() : nullptr; }
}  // namespace

void RegisterPackComponents() {
  RegisterWindow<PanelGetCoin>();
  RegisterWindow<PanelPrivilege>([](PanelPrivilege& w, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("adsTime", w.adsTime);
    p.GetComponent<eng::Text>("tipLabel", w.tipLabel);
    p.GetComponent<eng::Text>("timeLabel", w.timeLabel);
    p.GetNode("timeImage", w.timeImage);
    p.GetNode("adsBtn", w.adsBtn);
  });
  // The cell is a component inside the mall's list, not a window, so it goes straight to the
  // component registry under its class name.
  eng::ComponentRegistry::Instance().Register<PayAwardItem>(PayAwardItem::ClassName, [](PayAwardItem& c,
                                                                                         eng::TemplateProps& p) {
    p.GetComponent<eng::Image>("icon", c.icon);
    p.GetComponent<eng::Text>("nameText", c.nameText);
    p.GetComponent<eng::Text>("tipText", c.tipText);
    p.GetComponent<eng::Text>("takenText", c.takenText);
    p.GetComponent<eng::Text>("priceText", c.priceText);
    p.GetComponent<eng::Text>("coinText", c.coinText);
    p.GetComponent<eng::Text>("foodText", c.foodText);
    p.GetNode("coinGroup", c.coinGroup);
    p.GetNode("foodGroup", c.foodGroup);
    p.GetNode("mask", c.mask);
    p.GetNode("redDot", c.redDot);
    p.GetNode("adMark", c.adMark);
    p.GetNode("watchLabel", c.watchLabel);
    p.GetNode("freeLabel", c.freeLabel);
    p.GetComponent<eng::Button>("claim", c.claim);
    p.GetComponent<eng::Animator>("claimAnim", c.claimAnim);
  });
}

void InstallPackHooks() {
  DataManager::SetFactory<PayAward>();
  ScriptMainHooks& h = ScriptMain::Hooks();
  h.payAwardDailyReset = [] {
    if (PayAward* p = Packs()) p->OnDailyReset();
  };
  h.delayTimedPacks = [](eng::TimeSpan away) {
    if (PayAward* p = Packs()) p->DelayTimedGifts(away);
  };
  h.currencyShopShowUpdate = [] {
    // Only a mall that is on screen is refreshed here; a closed one is laid out by its OnOpen.
    if (auto* w = UIManager::GetUI<PanelGetCoin>())
      if (UIManager::IsExitShowUI(w)) w->ShowUpdate();
  };
  RedPointMgr::SetCondition(RedPointMgr::RedPoint::Currency, [] {
    PayAward* p = Packs();
    return p && p->IsShowRed();
  });
  PanelHome::Hooks().quotaBuyTimes = [] {
    PayAward* p = Packs();
    PayAwardHindle* row = p ? p->Find(PayAward::kQuotaType) : nullptr;
    // Without the row there is no offer to show.
    return row ? row->BuyTimes() : 1;
  };
}
