#pragma once
// The renovation window: the decoration slots of one area at a time (door front, dining
// hall, kitchen, chosen with three tabs), one pooled "DecorationPartItem" row per slot.
// Opened from the home screen's "Renovation" on the door front, and by a tap on a fully
// furnished piece of the restaurant, pointing at that piece's slot.
//
// Template "PanelRenovation": window properties, plus "content" (the list's content),
// "loopScroll" (the node with the LoopScrollRect), "toggles" (the three tab nodes with a
// Toggle, in area order).
#include <string>
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/core/Routine.h"
#include "engine/interact/LoopScrollRect.h"
#include "framework/ui/UIWindowBase.h"

namespace eng {
class Toggle;
}
class DecorationPart;
class DecorationPartHindle;

class PanelRenovation : public UIWindowBase, public eng::LoopScrollSource {
 public:
  static constexpr const char* ClassName = "PanelRenovation";

  eng::Node* content = nullptr;
  std::vector<eng::Toggle*> toggles;
  eng::LoopScrollRect* loopScroll = nullptr;
  DecorationPart* partData = nullptr;
  std::vector<DecorationPartHindle*> data;
  Room curRoom = Room::None;
  std::string targetId;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void CreateDecoration(Room room);
  void ShowDecoration(const std::string& id);
  int FindTargetIndex(const std::string& id) const;
  // The row showing `slot`, when it is on screen.
  class DecorationPartItem* RowOf(const DecorationPartHindle* slot) const;

  using UIBase::GetObject;
  eng::Node* GetObject(int index) override;
  void ReturnObject(eng::Node* cell) override;
  void ProvideData(eng::Node* cell, int index) override;

 private:
  eng::Routine Fill(Room room);
  void Listen(bool on);
  void SelectTab(Room room);
  eng::RoutineHandle fill_;
  eng::RoutineHandle listenLater_;
  std::vector<uint64_t> toggleIds_;
};
