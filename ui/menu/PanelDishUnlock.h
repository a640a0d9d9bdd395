#pragma once
// Opened by a table whose guests ordered a dish the player does not own: offers the recipe
// for its unlock price. Bought, the table cooks the order at once and the new-recipe window
// celebrates; closed, the order waits for a waiter (or the player's tap once the guests have
// waited a minute) and is billed at half price.
//
// Template component "PanelDishUnlock": the window properties plus "m_DishName",
//   "m_DishCost" (Text), "m_DishIcon", "m_CostIcon" (Image). Children found by name: "Get",
//   "Close", "DishIcon" (a Button on the icon: the recipe's description, PanelDishInfo).
#include <functional>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class DishHindle;
namespace eng {
class Image;
class Text;
}  // namespace eng

class PanelDishUnlock : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelDishUnlock";

  eng::Weak<eng::Text> m_DishName;
  eng::Weak<eng::Image> m_DishIcon;
  eng::Weak<eng::Text> m_DishCost;
  eng::Weak<eng::Image> m_CostIcon;
  DishHindle* data = nullptr;
  std::function<void()> BuySuccessAction;

  void OnInit() override;
  void OnClose() override;

  void OnOpenDishUnlock(DishHindle* dish, std::function<void()> buySuccess);
  void Btn_Get();
  void Btn_Dec();
  void BuySuccess();

 private:
  int coinAction_ = 0;
  bool subscribed_ = false;
  void ShowCostColor();
  // Continues the order and closes; `celebrate`: the new-recipe window opens.
  void Finish(bool celebrate);
};
