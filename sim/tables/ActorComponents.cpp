/*
 * Ties the property names used in templates to the fields of the actors' components. For each
 * class name the registry receives a function taking a component and its TemplateProps; that
 * function reads plain values with Get, and asks for nodes and components through callbacks or
 * GetComponentList. The small helpers hold the repeated patterns, and OrnamentProps and StaffProps
 * fill the fields that several classes inherit. The property strings are the contract with the
 * templates, so renaming one here means renaming it there too.
 */
#include "sim/tables/ActorComponents.h"

#include <vector>

#include "engine/interact/Animator.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateError.h"
#include "engine/template/TemplateProps.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sim/guests/Guest.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/Mover.h"
#include "sim/guests/OrderMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/staff/Cashier.h"
#include "sim/staff/Chef.h"
#include "sim/staff/Cleaner.h"
#include "sim/staff/StaffMgr.h"
#include "sim/staff/Waiter.h"
#include "sim/staff/Washer.h"
#include "sim/staff/YingBing.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableCommon.h"
#include "sim/tables/TableInterval.h"
#include "sim/tables/TableWait.h"

namespace {

using eng::TemplateProps;

// T is deduced from the field, so the field's own type decides which component is asked for. The
// lambda captures the field itself through `out`, not the parameter, so it may run after One has
// returned, but the component must still be alive then.
template <class T>
void One(TemplateProps& p, const char* key, T*& out) {
  p.OnComponent<T>(key, [&out](T* c) { out = c; });
}

void Node(TemplateProps& p, const char* key, eng::Node*& out) {
  p.OnNode(key, [&out](eng::Node* n) { out = n; });
}

// The whole list is replaced by a copy, so the field takes the template's length; fields with a
// fixed number of slots are filled by loops of their own below.
void NodeList(TemplateProps& p, const char* key, std::vector<eng::Node*>& out) {
  p.OnNodeList(key, [&out](const std::vector<eng::Node*>& nodes) { out = nodes; });
}

// Takes the base class by reference, so the three table kinds derived from Ornament pass
// themselves in and then add their own fields.
void OrnamentProps(Ornament& o, TemplateProps& p) {
  One(p, "image", o.image);
  Node(p, "couldUpgrade", o.couldUpgrade);
}

// Shared by every worker class below; a property added here becomes available to all of them at
// once.
void StaffProps(BaseStaff& s, TemplateProps& p) {
  p.Get("staffId", s.staffId);
  One(p, "popo", s.popo);
}

}  // namespace

void RegisterActorComponents() {
  auto& r = eng::ComponentRegistry::Instance();

  r.Register<Ornament>("Ornament", [](Ornament& o, TemplateProps& p) { OrnamentProps(o, p); });
  r.Register<TableCommon>("TableCommon", [](TableCommon& t, TemplateProps& p) {
    OrnamentProps(t, p);
    One(p, "table", t.table);
    p.GetComponentList("stoolUp", t.stoolUp);
    p.GetComponentList("stoolDown", t.stoolDown);
    // The order counts: BaseTable::SeatAt uses the seat index directly in this list, and seats
    // nobody when the index is past its end.
    NodeList(p, "sitPos", t.sitPos);
  });
  r.Register<TableInterval>("TableInterval", [](TableInterval& t, TemplateProps& p) {
    OrnamentProps(t, p);
    One(p, "table", t.table);
    // One list of stools here, where TableCommon and TableWait split theirs into up and down.
    p.GetComponentList("stools", t.stools);
    One(p, "stool1bg", t.stool1bg);
    One(p, "stool8bg", t.stool8bg);
    NodeList(p, "sitPos", t.sitPos);
  });
  r.Register<TableWait>("TableWait", [](TableWait& t, TemplateProps& p) {
    OrnamentProps(t, p);
    One(p, "table", t.table);
    p.GetComponentList("stoolUp", t.stoolUp);
    p.GetComponentList("stoolDown", t.stoolDown);
    NodeList(p, "sitPos", t.sitPos);
    One(p, "closePoint", t.closePoint);
  });
  // Unlike the three kinds above, Table reads no Ornament properties.
  r.Register<Table>("Table", [](Table& t, TemplateProps& p) {
    Node(p, "serviceTra", t.serviceTra);
    One(p, "clothPathPoint", t.clothPathPoint);
    p.Get("food", t.food);
    // Fills only the slots that exist and stops at the shorter side: with three slots and two
    // nodes the third keeps its value, and with four nodes the last is ignored.
    p.OnNodeList("stateObjs", [&t](const std::vector<eng::Node*>& nodes) {
      for (size_t i = 0; i < t.stateObjs.size() && i < nodes.size(); ++i) t.stateObjs[i] = nodes[i];
    });
    One(p, "foodIcon", t.foodIcon);
    Node(p, "eatObj", t.eatObj);
    p.Get("eatBaseTime", t.eatBaseTime);
  });

  r.Register<OrderMgr>("OrderMgr", [](OrderMgr& m, TemplateProps& p) {
    Node(p, "guestParent", m.guestParent);
    Node(p, "outGuestParent", m.outGuestParent);
    p.GetComponentList("tables", m.tables);
    p.GetComponentList("waitTables", m.waitTables);
    Node(p, "fullTip", m.fullTip);
  });
  // Registered by name alone: no property function is given, so no field is filled from here.
  r.Register<GuestGroup>("GuestGroup");
  r.Register<Guest>("Guest", [](Guest& g, TemplateProps& p) { One(p, "animator", g.animator); });
  r.Register<Mover>("Mover", [](Mover& m, TemplateProps& p) {
    p.Get("speed", m.speed);
    p.Get("isOut", m.isOut);
  });

  // The five lists are read independently and none is derived from another, so a template has to
  // name a worker in every list it belongs to.
  r.Register<StaffMgr>("StaffMgr", [](StaffMgr& m, TemplateProps& p) {
    p.GetComponentList("waiters", m.waiters);
    p.GetComponentList("cashiers", m.cashiers);
    p.GetComponentList("cleaners", m.cleaners);
    p.GetComponentList("washers", m.washers);
    p.GetComponentList("staffs", m.staffs);
  });
  r.Register<Waiter>("Waiter", [](Waiter& s, TemplateProps& p) { StaffProps(s, p); });
  r.Register<Cashier>("Cashier", [](Cashier& s, TemplateProps& p) { StaffProps(s, p); });
  r.Register<Cleaner>("Cleaner", [](Cleaner& s, TemplateProps& p) { StaffProps(s, p); });
  r.Register<YingBing>("YingBing", [](YingBing& s, TemplateProps& p) { StaffProps(s, p); });
  // Chef and Washer add the node `workOnObj` to the shared staff properties.
  r.Register<Chef>("Chef", [](Chef& s, TemplateProps& p) {
    StaffProps(s, p);
    Node(p, "workOnObj", s.workOnObj);
  });
  r.Register<Washer>("Washer", [](Washer& s, TemplateProps& p) {
    StaffProps(s, p);
    Node(p, "workOnObj", s.workOnObj);
  });

  r.Register<RubbishMgr>("RubbishMgr",
                         [](RubbishMgr& m, TemplateProps& p) { p.GetComponentList("rubbish", m.rubbish); });
  r.Register<Rubbish>("Rubbish", [](Rubbish& rb, TemplateProps& p) {
    One(p, "pathPoint", rb.pathPoint);
    One(p, "icon", rb.icon);
    One(p, "border", rb.border);
    // A node here, although Guest has a property of the same name that asks for a component.
    Node(p, "animator", rb.animator);
  });
  r.Register<CoinCollect>("CoinCollect", [](CoinCollect& c, TemplateProps& p) {
    p.Get("range", c.range);
    p.Get("timeToBoom", c.timeToBoom);
    p.Get("timeToStop", c.timeToStop);
    p.Get("timeToCollect", c.timeToCollect);
    // The template lists nodes, but the field holds images, so the Image is looked up on each
    // node; extra nodes are ignored.
    p.OnNodeList("icons", [&c](const std::vector<eng::Node*>& nodes) {
      for (size_t i = 0; i < c.icons.size() && i < nodes.size(); ++i)
        c.icons[i] = nodes[i]->GetComponent<eng::Image>();
    });
    // Slot 0 is the coin target and slot 1 the money target. Both variables start from the present
    // values, so the assignment below has something to write back for a property that Get leaves
    // alone.
    eng::Vec2 coinTarget = c.target[0].XY(), moneyTarget = c.target[1].XY();
    p.Get("coinTarget", coinTarget);
    p.Get("moneyTarget", moneyTarget);
    // Both targets are rebuilt from x and y only, so a z set earlier is not carried over.
    c.target = {eng::Vec3(coinTarget), eng::Vec3(moneyTarget)};
    p.OnNodeList("targetNodes", [&c](const std::vector<eng::Node*>& nodes) {
      for (size_t i = 0; i < c.targetNodes.size() && i < nodes.size(); ++i) c.targetNodes[i] = nodes[i];
    });
    Node(p, "foodPanel", c.foodPanel);
    One(p, "foodNum", c.foodNum);
    Node(p, "coinPanel", c.coinPanel);
    One(p, "coinNum", c.coinNum);
  });
}
