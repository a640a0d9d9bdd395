/*
 * Runs the save and statistics buttons and reports results through PanelSaveNotice. Export and the
 * start notice each pick a success or a failure text and fill in the path or the error; the other
 * two only open their window.
 */
#include "ui/settings/SettingsSave.h"

#include <string>

#include "framework/app/AppVersion.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "sim/stats/SaveFiles.h"
#include "ui/settings/PanelSaveFiles.h"
#include "ui/settings/PanelSaveNotice.h"
#include "ui/settings/PanelStatistics.h"
#include "ui/settings/SaveTexts.h"

namespace SettingsSave {

void Export() {
  PlaySound::Play(0, "button", false, 1);
  // ExportNow fills these: `path` is shown when it succeeds, `error` when it fails.
  std::string path, error;
  if (SaveFiles::ExportNow(SaveFiles::ExportFolder(), AppVersionName(), path, error))
    PanelSaveNotice::Show(LanguageManager::GetText("save_export_title"),
                          SaveTexts::Filled("save_export_text", {"\n" + SaveTexts::PathLines(path)}));
  else
    PanelSaveNotice::Show(LanguageManager::GetText("ui_set_export"),
                          SaveTexts::Filled("save_export_failed", {error}));
}

void OpenImport() {
  PlaySound::Play(0, "button", false, 1);
  UIManager::OpenUIWindow<PanelSaveFiles>();
}

void OpenStatistics() {
  PlaySound::Play(0, "button", false, 1);
  UIManager::OpenUIWindow<PanelStatistics>();
}

void ShowStartNotice() {
  const SaveFiles::Applied applied = SaveFiles::LastApplied();
  if (!applied.tried) return;
  // `applied` is a copy, so its result can still be shown after the record is cleared. Clearing it
  // first keeps the next opening of the home screen from repeating the notice.
  SaveFiles::ClearLastApplied();
  if (applied.ok)
    PanelSaveNotice::Show(LanguageManager::GetText("save_import_title"),
                          SaveTexts::Filled("save_import_done", {"\n" + applied.keptAs}));
  else
    PanelSaveNotice::Show(LanguageManager::GetText("save_import_title"),
                          SaveTexts::Filled("save_import_bad", {applied.error}));
}

}  // namespace SettingsSave
