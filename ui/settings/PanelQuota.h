#pragma once
// The opening offer, gift pack 15, opened by the home screen's "Quota" while the pack has
// not been taken: its title, then its amount, then its take button pop in one after the
// other, and the close button shows last. "sure" earns the pack through the gift packs; each
// success refreshes the home screen's "Quota" button and closes the window.
//
// Template component "PanelQuota": the window properties, plus "m_Pay", "m_Money",
// "m_Title", "m_Close" (nodes). Buttons "close", "sure"; texts "Coins", "Tickets", "Progress".
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "framework/ui/UIWindowBase.h"

class PanelQuota : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelQuota";
  static constexpr int kPackType = 15;

  eng::NodeRef m_Pay;
  eng::NodeRef m_Money;
  eng::NodeRef m_Title;
  eng::NodeRef m_Close;

  void OnInit() override;
  void OnOpen() override;
  void Btn_Sure();

 private:
  eng::Routine PopIn();
  void ShowPack();
  eng::RoutineHandle popIn_{};
};
