/*
 * Connects the staff screens to the template system and to the task code. RegisterStaffComponents
 * gives the registry one function per component or window, which copies template properties into
 * public fields; InstallStaffHooks sets the callback through which tasks open the staff list. The
 * property names are plain strings, so they have to match the templates exactly.
 */
#include "ui/staff/StaffComponents.h"

#include "engine/interact/LoopScrollRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/tasks/D_Task.h"
#include "ui/shop/HoldRepeat.h"
#include "ui/shop/ShopProps.h"
#include "ui/staff/ClothItem.h"
#include "ui/staff/PanelStaff.h"
#include "ui/staff/PanelStaffCloth.h"
#include "ui/staff/PanelStaffDescribe.h"
#include "ui/staff/StaffItem.h"

using ShopProps::List;
using ShopProps::Node;
using ShopProps::One;

void RegisterStaffComponents() {
  eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
  // Hold timing can be set per template. PanelStaffDescribe adds this component itself when its
  // Upgrade node has none.
  r.Register<HoldRepeat>("HoldRepeat", [](HoldRepeat& h, eng::TemplateProps& p) {
    p.Get("delay", h.delay);
    p.Get("interval", h.interval);
  });
  // Only the visual fields are bound here; `data` is set by OnShow each time the cell is given a
  // member.
  r.Register<StaffItem>("StaffItem", [](StaffItem& s, eng::TemplateProps& p) {
    One(p, "nameText", s.nameText);
    One(p, "dutyText", s.dutyText);
    One(p, "levelText", s.levelText);
    Node(p, "lockObj", s.lockObj);
    Node(p, "levelObj", s.levelObj);
    One(p, "scoreText", s.scoreText);
    One(p, "icon", s.icon);
    One(p, "typeIcon", s.typeIcon);
    Node(p, "outLine", s.outLine);
    One(p, "bg", s.bg);
    One(p, "border", s.border);
    Node(p, "recruit", s.recruit);
    Node(p, "way", s.way);
    Node(p, "maxObj", s.maxObj);
    One(p, "wayIcon", s.wayIcon);
    One(p, "wayText", s.wayText);
  });
  r.Register<ClothItem>("ClothItem", [](ClothItem& c, eng::TemplateProps& p) {
    Node(p, "lockObj", c.lockObj);
    One(p, "icon", c.icon);
    One(p, "bonus", c.bonus);
  });
  RegisterWindow<PanelStaff>([](PanelStaff& w, eng::TemplateProps& p) {
    Node(p, "content", w.content);
    One(p, "loopScroll", w.loopScroll);
    List(p, "staffNum", w.staffNum);
  });
  // The window tests these pointers before using them, so a template may leave some of them out.
  // `data`, `staffItem` and `level` are run-time state and have no property.
  RegisterWindow<PanelStaffDescribe>([](PanelStaffDescribe& w, eng::TemplateProps& p) {
    One(p, "icon", w.icon);
    One(p, "nameText", w.nameText);
    One(p, "describeText", w.describeText);
    One(p, "dutyText", w.dutyText);
    One(p, "levelText", w.levelText);
    One(p, "serveText", w.serveText);
    One(p, "workText", w.workText);
    One(p, "speedText", w.speedText);
    One(p, "priceText", w.priceText);
    One(p, "btnText", w.btnText);
    One(p, "nextServeText", w.nextServeText);
    One(p, "nextWorkText", w.nextWorkText);
    One(p, "collectText", w.collectText);
    One(p, "photoBorder", w.photoBorder);
    One(p, "typeIcon", w.typeIcon);
    Node(p, "upgradeObj", w.upgradeObj);
    Node(p, "borderObj", w.borderObj);
    Node(p, "notOwn", w.notOwn);
    Node(p, "staffObj", w.staffObj);
    One(p, "staffCloth", w.staffCloth);
  });
  // `staff` and `staffObj` are not bound, as they depend on the member being shown and not on the
  // template.
  RegisterWindow<PanelStaffCloth>([](PanelStaffCloth& w, eng::TemplateProps& p) {
    List(p, "items", w.items);
    Node(p, "gou", w.gou);
    Node(p, "staffParent", w.staffParent);
  });
}

void InstallStaffHooks() {
  D_Task::Hooks().openStaff = [](const std::string& id) {
    auto* list = UIManager::OpenUIWindow<PanelStaff>();
    // With an empty id the list still opens, just without going to a particular member.
    if (list && !id.empty()) list->ShowStaff(id);
  };
}
