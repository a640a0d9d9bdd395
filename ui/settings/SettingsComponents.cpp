#include "ui/settings/SettingsComponents.h"

#include "data/models/DataManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/packs/PayAward.h"
#include "ui/settings/QuotaHooks.h"
#include "ui/settings/PanelQuota.h"
#include "ui/settings/PanelSetting.h"

void RegisterSettingsComponents() {
  RegisterWindow<PanelSetting>();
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
    if (DataManager::HasModle<PayAward>()) DataManager::GetModle<PayAward>().OnPay(std::move(done));
  };
  q.adTimes = [] {
    if (!DataManager::HasModle<PayAward>()) return 0;
    const PayAwardHindle* pack = DataManager::GetModle<PayAward>().Find(PayAward::kQuotaType);
    return pack ? pack->AdTimes() : 0;
  };
}
