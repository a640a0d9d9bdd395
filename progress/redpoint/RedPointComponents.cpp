/*
 * Connects the red dots to the template loader, which fills a RedPointMgr from its properties, and
 * to the controller, whose hook rechecks the currency dots.
 */
#include "progress/redpoint/RedPointComponents.h"

#include <string>

#include "engine/interact/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/controller/ScriptMain.h"

void RegisterRedPointComponents() {
  eng::ComponentRegistry::Instance().Register<RedPointMgr>("RedPointMgr", [](RedPointMgr& r, eng::TemplateProps& p) {
    std::string kind;
    p.Get("redPoint", kind);
    // A missing kind leaves the default, Task; an unknown name is reported as a template error.
    if (!kind.empty() && !RedPointMgr::ParseKind(kind, r.redPoint)) p.Fail("redPoint", "no red point kind \"" + kind + "\"");
    p.GetNode("redPointObj", r.redPointObj);
    p.GetComponent<eng::Animator>("animator", r.animator);
    p.Get("pulse", r.pulse);
  });
}

void InstallRedPointHooks() {
  ScriptMain::Hooks().redPointCurrency = [] {
    RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Currency);
    // These dots may share the coin rule but sit in their own list, so they need their own
    // refresh.
    RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::CurrencyMoney);
  };
}
