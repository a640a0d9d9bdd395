#pragma once
// The description of a recipe not owned yet, over the recipe shop or the unlock window that
// asked for it: name, cuisine, stars, price, cost, food score and the first upgrade's cost.
// A tap anywhere closes it.
//
// Template component "PanelDishInfo": the window properties plus "nameText", "typeText",
//   "soldText", "buyText", "scoreText", "saleText" (nodes with a Text) and "stars" (five
//   nodes). Child found by name: "Mask" (a Button over the whole screen).
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class DishHindle;
namespace eng {
class Text;
}

class PanelDishInfo : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelDishInfo";

  eng::Weak<eng::Text> nameText;
  eng::Weak<eng::Text> typeText;
  eng::Weak<eng::Text> soldText;   // level-0 price per portion
  eng::Weak<eng::Text> buyText;    // cost of a portion
  eng::Weak<eng::Text> scoreText;  // level-0 food score
  eng::Weak<eng::Text> saleText;   // the first upgrade's cost
  std::vector<eng::NodeRef> stars;
  DishHindle* data = nullptr;

  void OnInit() override;
  // Opens the description of a dish not owned; nothing for an owned one.
  static PanelDishInfo* Show(DishHindle* dish);
  void ShowDish(DishHindle* dish);
};
