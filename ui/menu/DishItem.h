#pragma once
// One row of the menu's list: an owned dish with its stars, prices, portions sold and score,
// or a dish not owned with its description. Tapping an owned dish opens the dish window.
// Pooled: the list hands the same rows to other dishes as it scrolls.
//
// Template component "DishItem" (on the row's root, beside its Button): { "nameText",
//   "dishImage", "soldText", "buyText", "scoreText", "saleText", "describe": nodes with the
//   widget, "stars": [five nodes], "stateObj": [<owned layout>, <not-owned layout>] }.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

class DishHindle;
namespace eng {
class Image;
class Text;
}  // namespace eng

class DishItem : public eng::Component {
 public:
  eng::Weak<eng::Text> nameText;
  eng::Weak<eng::Image> dishImage;
  eng::Weak<eng::Text> soldText;   // price per portion
  eng::Weak<eng::Text> buyText;    // what a portion costs to make
  eng::Weak<eng::Text> scoreText;
  eng::Weak<eng::Text> saleText;   // portions sold
  std::vector<eng::NodeRef> stars;
  DishHindle* data = nullptr;
  eng::Weak<eng::Text> describe;
  std::vector<eng::NodeRef> stateObj;  // [0] owned, [1] not owned

  void OnShow(DishHindle* dish);
  void ShowUpdate();
  void Btn_Click();

 protected:
  void Awake() override;
};
