#pragma once
// Out of planting charges: a rewarded video refills all 20 at once. "Get" asks for the
// video (nothing changes when it fails or never answers); "Close" closes.
//
// Template component "PanelSeedTime": the window properties; buttons "Get", "Close".
#include "framework/ui/UIWindowBase.h"

class PanelSeedTime : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSeedTime";
  void OnInit() override;
  void Btn_Get();

 private:
  bool adPending_ = false;
};
