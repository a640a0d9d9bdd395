#pragma once
// One of the restaurant window's three score bars: the decoration (Facility), staff (Serve)
// or dish (Food) score against what a level row demands, with a button to go and raise it
// while it falls short and a light once it is met.
//
// Template component "LevelCondition": { "conditionType": "Facility" | "Serve" | "Food",
//   "slider": "<node with a filled Image>", "rateText": "<Text>", "promote": "<button node>",
//   "lightObj": "<node>" }.
#include <string>

#include "data/tables/RestaurantData.h"
#include "data/tables/TableEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class LevelCondition : public eng::Component {
 public:
  ConditionType conditionType = ConditionType::Facility;
  eng::Weak<eng::Image> slider;
  eng::Weak<eng::Text> rateText;
  eng::NodeRef promote;
  eng::NodeRef lightObj;
  eng::Vec2 lightPos{};  // the light's place, remembered once when the window is made

  // Met: the go-and-improve button is hidden.
  bool IsMeet() const;
  // Shows the current score against the row's demand of this kind.
  void OnShow(const RestaurantData& row);
  // Closes the restaurant window and opens the screen that raises this score.
  void Btn_Promote();

  // The player's score of a kind now, and a row's demand of it.
  static int CurrentScore(ConditionType type);
  static int Target(const RestaurantData& row, ConditionType type);
  // "<color=#dc8163>99</color>/100" short, "<color=#189c53>…" met.
  static std::string RateText(int current, int target);
  // The bar's fill: current / target, full when nothing is demanded.
  static float Fill(int current, int target);
  // The window that raises a score: PanelRenovation, PanelStaff, PanelMenu.
  static const char* PromoteWindow(ConditionType type);

 protected:
  void Awake() override;
};
