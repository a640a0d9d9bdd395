#pragma once
// A message window over the settings: a title, a text (a file's full path, what is wrong with
// a file) and "OK". Opened by the save buttons and at the start after an import.
//
// Template "PanelSaveNotice": texts "Title", "Text"; button "OK"; "Card", the card behind them,
// under "Panel".
#include <string>

#include "framework/ui/UIWindowBase.h"

class PanelSaveNotice : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSaveNotice";

  // Opens the window (or refills the open one) with these texts.
  static PanelSaveNotice* Show(const std::string& title, const std::string& text);

  void OnInit() override;

 private:
  // The text's box as tall as the message (at most the template's), "OK" under it, the card
  // ending under "OK" and standing in the middle of the screen.
  void FitCard();
  static constexpr float kGap = 40;     // between the title, the message and "OK"
  static constexpr float kMargin = 50;  // under "OK" to the card's edge
  float textMost_ = 0;  // the template's text box height
};
