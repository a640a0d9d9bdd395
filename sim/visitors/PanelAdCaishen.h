#pragma once
// The god of wealth's offer: his food tickets for the next shower ("x" + amount) and the
// showers so far out of 50. "Ad" asks for a rewarded video and, once watched, starts the
// shower; "Close" (or a failed video and then "Close") sends him on his way.
//
// Template component "PanelAdCaishen": the window properties; children by name: "Num",
// "Tip" (Texts), buttons "Ad", "Close".
#include <functional>

#include "framework/ui/UIWindowBase.h"

class PanelAdCaishen : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelAdCaishen";

  void OnInit() override;
  void OnClose() override;
  void ShowTip(std::function<void(bool)> complete);
  void Btn_Ad();
  void Btn_Close();

 private:
  void Answer(bool watched);
  std::function<void(bool)> complete_;
  bool adPending_ = false;
};
