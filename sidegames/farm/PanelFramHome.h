#pragma once
// The farm's overlay, open while the backyard is shown: the quick-sow button with the
// planting charges left ("12/20", a red dot when full) and the money tree's button with its
// gauge of crops ripened (a red dot and a swaying tree when it is full).
//
// Template component "PanelFramHome": the window properties; children by name (objsList):
// buttons "Time" and "Addup", "Count" (the charges), "TimeRed", "Gauge" (a filled Image),
// "TreeRed", "Tree" (an Animator with the clip "Home_Award").
#include "framework/ui/UIWindowBase.h"

class PanelFramHome : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelFramHome";
  static constexpr int kTreeFull = 30;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void Btn_Time();
  void Btn_Addup();
  void ShowCharges(int charges);
  void ShowTree(int ripened);

 protected:
  void OnDestroy() override;

 private:
  void Pulse(const char* name);
  void StopListening();
  int chargeAction_ = 0, treeAction_ = 0;
  bool listening_ = false;
};
