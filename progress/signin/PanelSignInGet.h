#pragma once
// Over the sign-in strip: the outfit or staff member just won, with its name, until tapped.
//
// Template component "PanelSignInGet": the window properties; children by name (objsList):
// "GetIcon", "GetName", and the buttons "Close" (the whole screen) and "Ok".
#include <string>

#include "framework/ui/UIWindowBase.h"

class PanelSignInGet : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSignInGet";

  // Opens the window on `spriteName` (shown at its native size) and `name`.
  static PanelSignInGet* Show(const std::string& spriteName, const std::string& name);

  void OnInit() override;
};
