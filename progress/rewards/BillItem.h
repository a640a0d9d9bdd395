#pragma once
// One line of the bill: a dish, its portions, its sale price and what it cost to make.
// The name is brown for a dish on the menu and red for one the player does not own yet.
//
// Template component "BillItem": { "dishName", "count", "soldPrice", "makePrice": "<Text>" }.
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

class DishHindle;
namespace eng {
class Text;
}

class BillItem : public eng::Component {
 public:
  static constexpr const char* ClassName = "BillItem";
  eng::Weak<eng::Text> dishName;
  eng::Weak<eng::Text> count;
  eng::Weak<eng::Text> soldPrice;
  eng::Weak<eng::Text> makePrice;

  void Show(const DishHindle& dish, int portions);
};
