#include "ui/level/LevelComponents.h"

#include <vector>

#include "engine/interact/Animator.h"
#include "engine/interact/InputField.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIRegistry.h"
#include "ui/home/RestaurantLevel.h"
#include "ui/level/LevelCondition.h"
#include "ui/level/PanelRestaurant.h"

namespace {

// The components of type T on a list of template nodes (a node without one is skipped).
template <class T>
void GetComponentList(eng::TemplateProps& p, const char* key, std::vector<eng::Weak<T>>& out) {
  p.OnNodeList(key, [&out](const std::vector<eng::Node*>& nodes) {
    out.clear();
    for (eng::Node* n : nodes)
      if (T* c = n->GetComponent<T>()) out.emplace_back(c);
  });
}

}  // namespace

void RegisterLevelComponents() {
  eng::ComponentRegistry::Instance().Register<LevelCondition>(
      "LevelCondition", [](LevelCondition& c, eng::TemplateProps& p) {
        p.GetEnum("conditionType", c.conditionType,
                  {{"Facility", ConditionType::Facility}, {"Serve", ConditionType::Serve}, {"Food", ConditionType::Food}});
        p.GetComponent<eng::Image>("slider", c.slider);
        p.GetComponent<eng::Text>("rateText", c.rateText);
        p.GetNode("promote", c.promote);
        p.GetNode("lightObj", c.lightObj);
      });
  RegisterWindow<PanelRestaurant>([](PanelRestaurant& w, eng::TemplateProps& p) {
    p.GetComponent<RestaurantLevel>("level", w.level);
    p.GetComponent<eng::InputField>("inputField", w.inputField);
    p.GetComponent<eng::Text>("levelNameText", w.levelNameText);
    p.GetComponent<eng::Text>("offlineText", w.offlineText);
    p.GetComponent<eng::Text>("accountText", w.accountText);
    GetComponentList<LevelCondition>(p, "conditions", w.conditions);
    p.GetComponent<eng::Animator>("anim", w.anim);
    p.GetNode("dissolve", w.dissolve);
    GetComponentList<eng::ParticleBurst>(p, "particles", w.particles);
  });
}

