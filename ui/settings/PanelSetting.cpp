/*
 * Shows the player's settings and applies each change at once, except the language, which waits
 * for a confirmation. OnInit wires the buttons once, while OnOpen loads the switches from
 * ScriptMain and TextSizeManager and attaches their listeners, which OnClose removes again. A
 * tapped language is parked in `pending`; only Btn_Confirm stores it and asks for the restart.
 * ShowConfirm swaps the version line and its card for the confirmation and back.
 */
#include "ui/settings/PanelSetting.h"

#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Text.h"
#include "framework/app/AppRestart.h"
#include "framework/app/AppVersion.h"
#include "framework/language/LanguageManager.h"
#include "framework/language/TextSizeManager.h"
#include "framework/panels/PanelLaunch.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "sim/controller/ScriptMain.h"
#include "ui/settings/SettingsSave.h"

namespace {
struct LanguageButton {
  Language language;
  const char* button;
};
constexpr LanguageButton kLanguageButtons[] = {
    {Language::English, "LangEN"}, {Language::Vietnamese, "LangVI"}, {Language::Chinese, "LangZH"}};
}  // namespace

// With no "ui_set_version" text the label falls back to "Version", so name 0.1.0 and code 0 give
// "Version: 0.1.0(0)".
std::string PanelSetting::VersionLine() {
  const std::string* label = LanguageManager::GetLanguage("ui_set_version");
  return (label ? *label : std::string("Version")) + ": " + AppVersionName() + "(" + PanelLaunch::bundleVersionCode + ")";
}

void PanelSetting::OnInit() {
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
  for (const LanguageButton& b : kLanguageButtons) {
    // Each listener captures its own copy of the language, so the three buttons share one handler.
    const Language l = b.language;
    AddOnClickListener(b.button, [this, l] { Btn_Language(l); });
  }
  AddOnClickListener("Confirm", [this] { Btn_Confirm(); });
  AddOnClickListener("Cancel", [this] { ShowConfirm(false); });
  AddOnClickListener("ExportSave", [] { SettingsSave::Export(); });
  AddOnClickListener("ImportSave", [] { SettingsSave::OpenImport(); });
  AddOnClickListener("Statistics", [] { SettingsSave::OpenStatistics(); });
}

void PanelSetting::OnOpen() {
  UIWindowBase::OnOpen();
  if (MobileAdManager::Instance) MobileAdManager::Instance->ShowBannerAd(false);
  // The game stores mutes while the switches show "on", hence the negations below. Without a
  // ScriptMain, music and sound show as on and vibration as off.
  ScriptMain* game = ScriptMain::Inst;
  const bool muteMusic = game ? game->GetMute() : false;
  const bool muteSound = game ? game->GetMuteSound() : false;
  const bool vibrate = game ? game->GetVibrateState() : false;
  // Set quietly first, then listen: opening plays and stores nothing.
  GetToogle("ToggleSound")->SetIsOnWithoutNotify(!muteMusic);
  GetToogle("ToggleMusic")->SetIsOnWithoutNotify(!muteSound);
  GetToogle("ToggleVibrate")->SetIsOnWithoutNotify(vibrate);
  GetToogle("ToggleTextSize")->SetIsOnWithoutNotify(TextSizeManager::Get() == TextSize::Large);
  // The returned handles are kept because OnClose needs them to remove exactly these listeners;
  // otherwise reopening the window would add a second set and one flip would run its handler
  // twice.
  music_ = AddOnClickListener("ToggleSound", [this](bool on) { OnMusic(on); });
  sound_ = AddOnClickListener("ToggleMusic", [this](bool on) { OnSound(on); });
  vibrate_ = AddOnClickListener("ToggleVibrate", [this](bool on) { OnVibrate(on); });
  textSize_ = AddOnClickListener("ToggleTextSize", [this](bool on) { OnTextSize(on); });
  ShowConfirm(false);
  ShowLanguage();
  GetText("version")->SetText(VersionLine());
}

void PanelSetting::OnClose() {
  UIWindowBase::OnClose();
  if (MobileAdManager::Instance) MobileAdManager::Instance->HideBannerAd(false);
  RemoveOnClickListener("ToggleSound", music_);
  RemoveOnClickListener("ToggleMusic", sound_);
  RemoveOnClickListener("ToggleVibrate", vibrate_);
  RemoveOnClickListener("ToggleTextSize", textSize_);
  music_ = sound_ = vibrate_ = textSize_ = 0;
}

// Moves the "Selected" mark to one button by switching it on or off on all three; a button without
// such a mark is skipped.
void PanelSetting::ShowLanguage() {
  // The language in use now, or the one already chosen for the next start.
  const Language shown = LanguageManager::ChosenLanguage();
  for (const LanguageButton& b : kLanguageButtons)
    if (eng::Node* mark = GetObject(b.button)->FindDeep("Selected")) mark->SetActive(b.language == shown);
}

void PanelSetting::OnMusic(bool on) {
  if (ScriptMain* game = ScriptMain::Inst) game->SetMute(!on);
  eng::Prefs::Save();
  if (on) {
    PlaySound::PlayBGM("bg");
  } else {
    // Switching on starts only "bg", but switching off stops both tracks, so "2bg" does not play
    // on after the mute.
    PlaySound::StopBGM("bg");
    PlaySound::StopBGM("2bg");
  }
  PlaySound::Play(0, "button", false, 1);
}

void PanelSetting::OnSound(bool on) {
  if (ScriptMain* game = ScriptMain::Inst) game->SetMuteSound(!on);
  eng::Prefs::Save();
  PlaySound::Play(0, "button", false, 1);
}

void PanelSetting::OnVibrate(bool on) {
  if (ScriptMain* game = ScriptMain::Inst) game->SetVibrate(on);
  eng::Prefs::Save();
  PlaySound::Play(0, "button", false, 1);
}

void PanelSetting::OnTextSize(bool large) {
  TextSizeManager::Set(large ? TextSize::Large : TextSize::Normal);
  PlaySound::Play(0, "button", false, 1);
}

void PanelSetting::Btn_Language(Language language) {
  PlaySound::Play(0, "button", false, 1);
  // Tapping the language already chosen ends here, so no confirmation opens for a change that
  // would do nothing.
  if (language == LanguageManager::ChosenLanguage()) return;
  pending = language;
  ShowConfirm(true);
}

void PanelSetting::ShowConfirm(bool on) {
  // The confirmation takes the version line's place on a longer card.
  GetObject("panelConfirm")->SetActive(on);
  GetObject("version")->SetActive(!on);
  GetObject("Card")->SetActive(!on);
  GetObject("CardConfirm")->SetActive(on);
}

void PanelSetting::Btn_Confirm() {
  ShowConfirm(false);
  // `pending` starts as English and keeps its last value after a cancel, so it is compared again
  // before anything is stored or a restart requested.
  if (pending == LanguageManager::ChosenLanguage()) return;
  LanguageManager::ChooseLanguage(pending);
  ShowLanguage();
  // Stored first; then the game comes back in the new language (where it can restart).
  AppRestart::Request();
}
