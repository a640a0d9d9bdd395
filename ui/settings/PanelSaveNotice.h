#pragma once
// A message window over the settings: a title, a text (a file's full path, what is wrong with
// a file) and "OK". Opened by the save buttons and at the start after an import.
//
// Template "PanelSaveNotice": texts "Title", "Text"; button "OK".
#include <string>

#include "framework/ui/UIWindowBase.h"

class PanelSaveNotice : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSaveNotice";

  // Opens the window (or refills the open one) with these texts.
  static PanelSaveNotice* Show(const std::string& title, const std::string& text);

  void OnInit() override;
};
