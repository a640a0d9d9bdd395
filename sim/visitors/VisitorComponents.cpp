/*
 * Makes the visitors and their windows known by name, so that templates can create them.
 */
#include "sim/visitors/VisitorComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "framework/ui/UIRegistry.h"
#include "sim/visitors/Caishen.h"
#include "sim/visitors/Checker.h"
#include "sim/visitors/PanelAdCaishen.h"
#include "sim/visitors/PanelCaishen.h"
#include "sim/visitors/PanelTicket.h"

void RegisterVisitorComponents() {
  auto& r = eng::ComponentRegistry::Instance();
  // "tour" is the one property read from a template here; Checker registers without any.
  r.Register<Caishen>("Caishen", [](Caishen& c, eng::TemplateProps& p) { p.Get("tour", c.tour); });
  r.Register<Checker>("Checker");
  RegisterWindow<PanelAdCaishen>();
  RegisterWindow<PanelCaishen>();
  RegisterWindow<PanelTicket>();
}
