/*
 * Tells the template system how to fill the restaurant window and its score bars: each reader
 * copies named template properties into the members of a newly made object. The property names are
 * the contract with the template, so renaming one here means renaming it there.
 */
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

}  // namespace

void RegisterLevelComponents() {
  eng::ComponentRegistry::Instance().Register<LevelCondition>(
      "LevelCondition", [](LevelCondition& c, eng::TemplateProps& p) {
        // These three strings are the spellings the template uses for the kinds; a new kind needs
        // an entry here and a case in each switch of LevelCondition.
        p.GetEnum("conditionType", c.conditionType,
                  {{"Facility", ConditionType::Facility}, {"Serve", ConditionType::Serve}, {"Food", ConditionType::Food}});
        p.GetComponent<eng::Image>("slider", c.slider);
        p.GetComponent<eng::Text>("rateText", c.rateText);
        p.GetNode("promote", c.promote);
        p.GetNode("lightObj", c.lightObj);
      });
  // The widget members are weak links, and the window tests each one before using it.
  RegisterWindow<PanelRestaurant>([](PanelRestaurant& w, eng::TemplateProps& p) {
    p.GetComponent<RestaurantLevel>("level", w.level);
    p.GetComponent<eng::InputField>("inputField", w.inputField);
    p.GetComponent<eng::Text>("levelNameText", w.levelNameText);
    p.GetComponent<eng::Text>("offlineText", w.offlineText);
    p.GetComponent<eng::Text>("accountText", w.accountText);
    p.GetComponentList("conditions", w.conditions);
    p.GetComponent<eng::Animator>("anim", w.anim);
    p.GetNode("dissolve", w.dissolve);
    p.GetComponentList("particles", w.particles);
  });
}

