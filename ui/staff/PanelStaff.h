#pragma once
// The staff list: every staff member in table order, one pooled "StaffItem" cell each, and
// the head count of every role ("2/4" hired of all). Opened from the home screen's "Staff";
// tasks and achievements point at one member with ShowStaff.
//
// Template "PanelStaff": window properties, plus "content" (the list's content node),
// "loopScroll" (the node with the LoopScrollRect) and "staffNum" (a Text per role number).
#include <map>
#include <string>
#include <vector>

#include "engine/interact/LoopScrollRect.h"
#include "framework/ui/UIWindowBase.h"

namespace eng {
class Text;
}
class Staff;
class StaffHindle;
class StaffItem;

class PanelStaff : public UIWindowBase, public eng::LoopScrollSource {
 public:
  static constexpr const char* ClassName = "PanelStaff";

  eng::Node* content = nullptr;
  eng::LoopScrollRect* loopScroll = nullptr;
  Staff* data = nullptr;
  std::map<std::string, StaffItem*> items;  // the cells shown, by staff id
  std::vector<StaffHindle*> staffData;
  std::string targetId;
  std::vector<eng::Text*> staffNum;  // by role number

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // Highlights one member and scrolls to it (the first cell when `id` is not listed).
  void ShowStaff(const std::string& id);
  void StaffNumUpdate();
  // Refreshes the cell of `staff` when it is shown.
  void RefreshItem(const StaffHindle* staff);

  using UIBase::GetObject;
  eng::Node* GetObject(int index) override;
  void ReturnObject(eng::Node* cell) override;
  void ProvideData(eng::Node* cell, int index) override;

 private:
  eng::RoutineHandle clearTarget_;
};
