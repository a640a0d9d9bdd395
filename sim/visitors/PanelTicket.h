#pragma once
// The inspector's fine: today's date and the level's fine for rubbish on the floor.
// "Confirm" pays it, never more than the coins held.
//
// Template component "PanelTicket": the window properties; children by name: "Date",
// "Amount" (Texts), the button "Confirm".
#include <cstdint>

#include "framework/ui/UIWindowBase.h"

class PanelTicket : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelTicket";
  int64_t fine = 0;

  void OnInit() override;
  void OnOpen() override;
  // Pays the fine (at most the balance); returns the coins taken.
  int64_t Btn_Confirm();
};
