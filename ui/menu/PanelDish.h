#pragma once
// One owned dish: its stars, prices and score now and at the next level, and the upgrade
// button with its cost. Holding the button upgrades again about four times a second while
// the player can pay; a tap and a repeat make the same purchase.
//
// Template component "PanelDish": the window properties plus "nameText", "describeText",
//   "buyText", "saleText", "priceText", "nextPriceText", "scoreText", "nextScoreText",
//   "upgradeText" (nodes with a Text), "stars" (five nodes) and "dishIcon" (node with an
//   Image). Children found by name: "Upgrade" (a Button with a HoldRepeat), "Quit", "Max"
//   (shown at the top level), "Next" (the next-level values).
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class DishHindle;
class DishItem;
class HoldRepeat;
namespace eng {
class Image;
class Text;
}  // namespace eng

class PanelDish : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelDish";
  static constexpr int kVibrateMs = 100;

  eng::Weak<eng::Text> nameText;
  eng::Weak<eng::Text> describeText;
  std::vector<eng::NodeRef> stars;
  eng::Weak<eng::Text> buyText;
  eng::Weak<eng::Text> saleText;
  eng::Weak<eng::Text> priceText;
  eng::Weak<eng::Text> nextPriceText;
  eng::Weak<eng::Text> scoreText;
  eng::Weak<eng::Text> nextScoreText;
  eng::Weak<eng::Text> upgradeText;
  eng::Weak<eng::Image> dishIcon;
  eng::Weak<DishItem> dishItem;  // the menu row it was opened from
  DishHindle* data = nullptr;

  void OnInit() override;

  void ShowDish(DishItem* item);
  // Shows `dish` without a menu row (the dish screens of other windows).
  void ShowDish(DishHindle* dish);
  void ShowUpdate();
  // One upgrade (a tap, or a step of a hold); true when it was made.
  bool Btn_Upgrade();
  void UpgradeSuccess();

 private:
  // Shows the values; true when the next level is for sale and affordable.
  bool ShowValues();
  void OpenShortfall();
  eng::Weak<HoldRepeat> hold_;
};
