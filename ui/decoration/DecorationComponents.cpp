/*
 * Connects the decoration screens to the template registry and to the places that open them.
 * Registration gives each class a function that fills its widget pointers from named template
 * properties. The hooks are only stored at installation and run later, on a tap or a task's "Go",
 * when they open a window and point it at a decoration.
 */
#include "ui/decoration/DecorationComponents.h"

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPartHindle.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/ScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "progress/tasks/D_Task.h"
#include "sim/tables/ActorHooks.h"
#include "ui/decoration/DecorationItem.h"
#include "ui/decoration/DecorationPartItem.h"
#include "ui/decoration/PanelDecoration.h"
#include "ui/decoration/PanelRenovation.h"
#include "ui/shop/ShopProps.h"

using ShopProps::List;
using ShopProps::Node;
using ShopProps::One;

void RegisterDecorationComponents() {
  eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
  // The quoted keys are the property names used in the template, so a key and its template have to
  // change together.
  r.Register<DecorationItem>("DecorationItem", [](DecorationItem& d, eng::TemplateProps& p) {
    One(p, "nameText", d.nameText);
    One(p, "icon", d.icon);
    One(p, "price", d.price);
    // The order of the nodes matters: DecorationItem::ShowState compares a node's position with
    // the value of its State.
    p.OnNodeList("stateObjs", [&d](const std::vector<eng::Node*>& nodes) { d.stateObjs = nodes; });
    Node(p, "outlineObj", d.outlineObj);
  });
  r.Register<DecorationPartItem>("DecorationPartItem", [](DecorationPartItem& d, eng::TemplateProps& p) {
    Node(p, "content", d.content);
    One(p, "typeName", d.typeName);
    One(p, "scroll", d.scroll);
  });
  RegisterWindow<PanelRenovation>([](PanelRenovation& w, eng::TemplateProps& p) {
    Node(p, "content", w.content);
    One(p, "loopScroll", w.loopScroll);
    List(p, "toggles", w.toggles);
  });
  RegisterWindow<PanelDecoration>([](PanelDecoration& w, eng::TemplateProps& p) {
    One(p, "nameText", w.nameText);
    One(p, "icon", w.icon);
    One(p, "price", w.price);
    One(p, "priceIcon", w.priceIcon);
    p.OnNodeList("stateObjs", [&w](const std::vector<eng::Node*>& nodes) { w.stateObjs = nodes; });
    One(p, "describe", w.describe);
    One(p, "scoreText", w.scoreText);
    One(p, "affectText", w.affectText);
    One(p, "affectScoreText", w.affectScoreText);
    One(p, "unlockConditionText", w.unlockConditionText);
    One(p, "unlockConditionImage", w.unlockConditionImage);
    One(p, "unlock1ConditionText", w.unlock1ConditionText);
    One(p, "unlock1ConditionImage", w.unlock1ConditionImage);
  });
}

void OpenSlot(DecorationPartHindle* slot) {
  if (!slot) return;
  Decoration& decorations = DataManager::GetModle<Decoration>();
  const std::string next = slot->GetNextUnlockId();
  // Both an empty id and one for which no decoration is found leave deco null and lead on to the
  // renovation list.
  if (DecorationHindle* deco = next.empty() ? nullptr : decorations.GetDecoration(next)) {
    if (auto* window = UIManager::OpenUIWindow<PanelDecoration>()) window->ShowDecoration(deco, slot);
    // Returns even if the window did not open, so the list never appears in its place.
    return;
  }
  // An unlocked slot shows its current decoration, any other slot its first candidate.
  if (auto* list = UIManager::OpenUIWindow<PanelRenovation>())
    list->ShowDecoration(slot->IsUnlock() ? slot->Decoration() : slot->data.decorationes[0]);
}

void InstallDecorationHooks() {
  // Both hooks are plain assignments, so installing again replaces the earlier handlers. The
  // functions capture nothing and depend on no object's lifetime.
  ActorHooks::Inst().openDecoration = [](DecorationPartHindle* slot) { OpenSlot(slot); };
  // A task's "Go": the renovation list at the decoration (the door front for none).
  D_Task::Hooks().openDecoration = [](const std::string& id) {
    auto* list = UIManager::OpenUIWindow<PanelRenovation>();
    // The list is already open at this point; an empty id merely leaves it unpositioned.
    if (list && !id.empty()) list->ShowDecoration(id);
  };
}
