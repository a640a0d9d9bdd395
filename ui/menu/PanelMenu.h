#pragma once
// The menu: every dish, owned first, filtered by cuisine with the tabs; a recycling list of
// pooled DishItem rows. Opens on "All".
//
// Template component "PanelMenu": the window properties (see UIRegistry.h) plus "content"
//   (the list's content node), "loopScroll" (node with the LoopScrollRect), "toggles" (nine
//   nodes with a MenuToggle; the ninth, index 8, is the one switched on when the menu
//   opens), "toggleRect" (the tab bar's scrolled content).
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class DishHindle;
class MenuToggle;
namespace eng {
class LoopScrollRect;
}

class PanelMenu : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelMenu";
  static constexpr size_t kOpenTab = 8;
  static constexpr const char* kCellName = "DishItem";

  eng::NodeRef content;
  std::vector<DishHindle*> dishes;
  eng::Weak<eng::LoopScrollRect> loopScroll;
  std::vector<eng::Weak<MenuToggle>> toggles;
  eng::NodeRef toggleRect;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void ShowDishes(DishSystem system);
  DishSystem ShownSystem() const { return shown_; }

  // The list's calls.
  using UIBase::GetObject;
  eng::Node* GetObject(int index);
  void ReturnObject(eng::Node* cell);
  void ProvideData(eng::Node* cell, int index);

 private:
  DishSystem shown_ = DishSystem::All;
};
