#pragma once
// The outfit window: the member's default outfit and, when it has one, its second outfit,
// with a check mark on the one worn and a preview of the figure wearing the selection.
// Choosing an owned outfit dresses the member in the restaurant at once.
//
// Template "PanelStaffCloth": window properties, plus "items" (two nodes with a ClothItem),
// "gou" (the check mark; its place in the template is its place in the chosen cell),
// "staffParent" (where the preview stands).
#include <vector>

#include "engine/core/Vec2.h"
#include "framework/ui/UIWindowBase.h"

class ClothItem;
class StaffHindle;

class PanelStaffCloth : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelStaffCloth";

  std::vector<ClothItem*> items;
  eng::Node* gou = nullptr;
  StaffHindle* staff = nullptr;
  eng::Node* staffObj = nullptr;
  eng::Node* staffParent = nullptr;

  void OnInit() override;
  void OnShow(StaffHindle* member);
  void SelectCloth(ClothItem* item);
  void OnSelectCloth(ClothItem* item);

 private:
  eng::Vec2 gouAt_{};
};
