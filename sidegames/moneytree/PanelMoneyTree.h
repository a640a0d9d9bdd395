#pragma once
// The money tree: every crop that ripens on the farm fills its gauge one step; at 30 the
// player shakes it, after a video, for 22 to 99 food tickets, and the gauge starts again.
// Opened from the farm overlay's tree button.
//
// Template component "PanelMoneyTree": the window properties; children by name (objsList):
// "MoneyTree" (the gauge, a filled Image), "SliderLabel" (the count), "Title1", "Title2",
// buttons "Get" and "Quit", and the cards "Panel" (the full tree's) and "PanelFilling" (the
// shorter one while the gauge fills, without "Get").
#include "framework/ui/UIWindowBase.h"

class PanelMoneyTree : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelMoneyTree";
  static constexpr int kFull = 30;
  // Food tickets of a shake: 22 up to and including 99.
  static constexpr int kMinTickets = 22;
  static constexpr int kMaxTickets = 99;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  // Shows the gauge for `ripened` crops.
  void Show(int ripened);
  // The count text while the gauge fills: the crops in red, " / ", 30.
  static std::string CountText(int ripened);
  void Btn_Get();
  // What a watched video pays (the gauge must still be full): tickets paid, 0 otherwise.
  static int Shake();

 private:
  int seedAction_ = 0;
  bool listening_ = false;
  bool adPending_ = false;
};
