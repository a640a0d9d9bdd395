/*
 * Registers the reward windows and the bill cell with the template system, then fills the hook
 * slots through which the controller, home screen, tables, menu and shop open them. Those callers
 * know only function slots, so they need no include of these windows. Each slot is assigned, not
 * appended to, so a later assignment replaces the handler set here.
 */
#include "progress/rewards/RewardComponents.h"

#include "framework/ui/UIRegistry.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Text.h"
#include "progress/rewards/BillItem.h"
#include "progress/rewards/PanelAdGet.h"
#include "progress/rewards/PanelBill.h"
#include "progress/rewards/PanelCustomers.h"
#include "progress/rewards/PanelGain.h"
#include "progress/rewards/PanelOffline.h"
#include "sim/controller/ScriptMain.h"
#include "sim/staff/StaffMgr.h"
#include "sim/tables/ActorHooks.h"
#include "ui/home/GainItem.h"
#include "ui/home/PanelHome.h"
#include "ui/menu/MenuHooks.h"
#include "ui/shop/ShopHooks.h"

void RegisterRewardComponents() {
  RegisterWindow<PanelAdGet>();
  RegisterWindow<PanelOffline>();
  RegisterWindow<PanelBill>();
  RegisterWindow<PanelGain>();
  RegisterWindow<PanelCustomers>();
  // BillItem is a list cell, not a window, so it is registered directly with its own binder. The
  // strings are the template's property names and must match it, or the text fields stay unbound.
  eng::ComponentRegistry::Instance().Register<BillItem>(BillItem::ClassName, [](BillItem& b, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("dishName", b.dishName);
    p.GetComponent<eng::Text>("count", b.count);
    p.GetComponent<eng::Text>("soldPrice", b.soldPrice);
    p.GetComponent<eng::Text>("makePrice", b.makePrice);
  });
}

void InstallRewardHooks() {
  ScriptMain::Hooks().showOfflineAward = [](int reward) { PanelOffline::Open(reward); };
  // The home screen passes the window as its base type. The cast makes a null or different window
  // a no-op, and `item` is read only after it succeeds, so it must then be valid.
  PanelHome::Hooks().gainOpened = [](UIWindowBase* panel, GainItem* item) {
    if (auto* gain = dynamic_cast<PanelGain*>(panel)) gain->OnGain(item->m_IsGainCoin, item);
  };
  PanelHome::Hooks().customersOpened = [](UIWindowBase* panel, CustomersType type) {
    if (auto* w = dynamic_cast<PanelCustomers*>(panel)) w->OpenCustomers(type);
  };
  // The speed boost moves every staff walker at 400 while it runs, 200 after.
  PanelHome::Hooks().setStaffWalkSpeed = [](float speed) {
    // The speed can change while no staff manager exists, in which case the call is dropped.
    if (StaffMgr::Inst) StaffMgr::Inst->SetStaffSpeed(speed);
  };
  ActorHooks::Inst().openBill = [](Table* table, const GuestOrder& order, int amount) {
    PanelBill::Open(table, order, amount);
  };
  // A purchase that runs short offers coins for a video.
  MenuHooks::Inst().showTip = [](Currency c, int price, std::function<void()> complete, UIWindowBase* caller) {
    PanelAdGet::ShowTip(c, price, std::move(complete), caller);
  };
  MenuHooks::Inst().showTipNew = [](Currency c, int price, std::function<void()> complete, UIWindowBase* caller) {
    PanelAdGet::ShowTipNew(c, price, std::move(complete), caller);
  };
  // The shop has its own slot because its amount is 64-bit, while the menu's price is an int; both
  // end in the same ShowTipNew.
  ShopHooks::Inst().showTipNew = [](Currency c, int64_t num, std::function<void()> complete, UIWindowBase* caller) {
    PanelAdGet::ShowTipNew(c, num, std::move(complete), caller);
  };
}
