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
    PanelPluck* window = &w;
    p.OnNodeList("hairs", [window](const std::vector<eng::Node*>& nodes) {
      window->hairs.clear();
      for (eng::Node* node : nodes)
        if (auto* h = node->GetComponent<PluckHair>()) window->hairs.push_back(h);
    });
    p.GetComponent<eng::Image>("slider", w.slider);
    p.GetComponent<eng::Text>("rate", w.rate);
  });
}

void InstallPluckHooks() {
  PanelPluck::OnChefEnd() = [] {
    if (auto* home = UIManager::GetUI<PanelHome>()) home->OnChefEnd();
  };
}
