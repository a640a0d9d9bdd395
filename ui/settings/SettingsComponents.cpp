#include "ui/settings/SettingsComponents.h"

#include "framework/ui/UIRegistry.h"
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
