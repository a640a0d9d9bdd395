#pragma once
// One recipe on offer in the shop: its icon and name, and either the owned mark or the buy
// button with the unlock price (red when the player cannot pay it). Tapping the icon shows
// the recipe's description in the shop.
//
// Template component "ShopItem": { "dishIcon" (node with an Image, and a Button: "Des"),
//   "nameText", "costText" (Text), "costIcon", "btnBg" (Image), "ownObj", "buyObj" (nodes;
//   buyObj carries the "Buy" Button), "sprite": [<button sprite for food tickets>, <for
//   coins>] }.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

class DishHindle;
namespace eng {
class Image;
class Text;
}  // namespace eng

class ShopItem : public eng::Component {
 public:
  eng::Weak<eng::Image> dishIcon;
  eng::Weak<eng::Text> nameText;
  eng::NodeRef ownObj;
  eng::NodeRef buyObj;
  eng::Weak<eng::Image> costIcon;
  eng::Weak<eng::Text> costText;
  std::vector<std::string> sprite;  // [0] food tickets, [1] coins
  eng::Weak<eng::Image> btnBg;
  DishHindle* data = nullptr;

  void OnShow(DishHindle* dish);
  void Btn_Buy();
  void BuySuccess();
  void Btn_Des();
  // The price colour again (after a balance changed).
  void ShowPriceColor();

 protected:
  void Awake() override;
};
