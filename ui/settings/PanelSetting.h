#pragma once
// The settings window, opened by the home screen's "Setting": the music, sound-effect and
// vibration switches (kept in the player-setting record "PS" at once; music off stops it at
// once), the large-text switch (stored at once, every text follows at once), the language (English, Vietnamese, Chinese: a choice asks for confirmation, is
// stored, and the game restarts itself in it) and the version line.
//
// The window is a column of rows under "Panel/Rows" (a row per setting, each a template
// node of its own), so further settings are one more row. Children looked up by name:
// toggles "ToggleSound" (music), "ToggleMusic" (sound effects), "ToggleVibrate",
// "ToggleTextSize"; buttons
// "Close", "LangEN", "LangVI", "LangZH" (each with a "Selected" mark), "Confirm" and "Cancel",
// "ExportSave", "ImportSave", "Statistics" (the save files and statistics, SettingsSave.h);
// "panelConfirm" (shown with the card "CardConfirm" in the place of the text "version", the
// card "Card" otherwise).
#include <string>

#include "framework/language/Language.h"
#include "framework/ui/UIWindowBase.h"

class PanelSetting : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSetting";

  // The language waiting for confirmation.
  Language pending = Language::English;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void OnMusic(bool on);
  void OnSound(bool on);
  void OnVibrate(bool on);
  void OnTextSize(bool large);
  void Btn_Language(Language language);
  void Btn_Confirm();

  // "Version: 0.1.0(0)" as the launch window shows it, its label in the language in use.
  static std::string VersionLine();

 private:
  void ShowLanguage();
  void ShowConfirm(bool on);
  uint64_t music_ = 0, sound_ = 0, vibrate_ = 0, textSize_ = 0;
};
