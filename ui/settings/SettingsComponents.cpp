/*
 * Ties the settings windows into the program: one function registers their types with the window
 * registry, the other fills the quota window's hooks and adds the import notice to the home
 * screen's opening.
 */
#include "ui/settings/SettingsComponents.h"

#include "data/models/DataManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/packs/PayAward.h"
#include "ui/settings/QuotaHooks.h"
#include "ui/settings/PanelQuota.h"
#include "ui/settings/PanelSaveFiles.h"
#include "ui/settings/PanelSaveNotice.h"
#include "ui/settings/PanelSetting.h"
#include "ui/settings/PanelStatistics.h"
#include "ui/settings/SettingsSave.h"
#include "ui/home/HomeHooks.h"
#include "ui/home/PanelHome.h"

void RegisterSettingsComponents() {
  RegisterWindow<PanelSetting>();
  RegisterWindow<PanelSaveFiles>();
  RegisterWindow<PanelSaveNotice>();
  RegisterWindow<PanelStatistics>();
  // This window also has fields to bind, so its registration passes a reader that fills them from
  // the template's nodes.
  RegisterWindow<PanelQuota>([](PanelQuota& w, eng::TemplateProps& p) {
    p.GetNode("m_Pay", w.m_Pay);
    p.GetNode("m_Money", w.m_Money);
    p.GetNode("m_Title", w.m_Title);
    p.GetNode("m_Close", w.m_Close);
  });
}

void InstallSettingsHooks() {
  QuotaHooks& q = QuotaHooks::Inst();
  q.take = [](std::function<void(bool)> done) {
    // Without the PayAward model the request is dropped and `done` is never called.
    if (DataManager::HasModle<PayAward>()) DataManager::GetModle<PayAward>().OnPay(std::move(done));
  };
  q.adTimes = [] {
    // A missing model or a missing pack both count as 0 videos watched.
    if (!DataManager::HasModle<PayAward>()) return 0;
    const PayAwardHindle* pack = DataManager::GetModle<PayAward>().Find(PayAward::kQuotaType);
    return pack ? pack->AdTimes() : 0;
  };
  // After a start that applied a save import, the player hears how it went.
  PanelHome::Hooks().opened.push_back([](UIWindowBase*) { SettingsSave::ShowStartNotice(); });
}
