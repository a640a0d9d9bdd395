/*
 * Connects the hair game to the engine and to the home screen: template properties are bound to
 * component fields, and the window's end is passed on to PanelHome.
 */
#include "sidegames/pluck/PluckComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "sidegames/pluck/PanelPluck.h"
#include "sidegames/pluck/PluckHair.h"
#include "ui/home/PanelHome.h"

void RegisterPluckComponents() {
  auto& r = eng::ComponentRegistry::Instance();
  r.Register<PluckHair>("PluckHair", [](PluckHair& h, eng::TemplateProps& p) {
    p.Get("outDis", h.outDis);
    p.GetNode("tip", h.tip);
  });
  RegisterWindow<PanelPluck>([](PanelPluck& w, eng::TemplateProps& p) {
    p.GetComponentList("hairs", w.hairs);
    p.GetComponent<eng::Image>("slider", w.slider);
    p.GetComponent<eng::Text>("rate", w.rate);
  });
}

void InstallPluckHooks() {
  PanelPluck::OnChefEnd() = [] {
    // The home screen is looked up when the window closes, not when the hook is installed, so
    // nothing happens if it isn't there.
    if (auto* home = UIManager::GetUI<PanelHome>()) home->OnChefEnd();
  };
}
