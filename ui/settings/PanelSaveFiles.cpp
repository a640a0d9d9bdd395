/*
 * Lists exported saves, asks about the chosen one and queues it for import. Refresh rereads the
 * folder and rebuilds the rows, Btn_File explains a bad file or passes a good one to Choose, and
 * Btn_Load imports the chosen file. The members files and chosen belong together: chosen is an
 * index into files or -1, so a new list clears it. FitCard must run after a change in what is
 * visible, because it measures the active nodes.
 */
#include "ui/settings/PanelSaveFiles.h"

#include <algorithm>

#include "data/format/DataTool.h"
#include "engine/widgets/Text.h"
#include "framework/app/AppRestart.h"
#include "framework/app/AppVersion.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "ui/settings/PanelSaveNotice.h"
#include "ui/settings/SaveTexts.h"

namespace {
std::string RowName(const char* kind, int i) { return kind + std::to_string(i); }
}  // namespace

std::string PanelSaveFiles::When(const SaveFiles::Found& file) { return file.when.ToString("yyyy-MM-dd HH:mm"); }

void PanelSaveFiles::OnInit() {
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
  // The row number is captured by value, so each button keeps its own.
  for (int i = 0; i < kRows; ++i) AddOnClickListener(RowName("File", i), [this, i] { Btn_File(i); });
  AddOnClickListener("Load", [this] { Btn_Load(); });
  AddOnClickListener("Cancel", [this] {
    PlaySound::Play(0, "button", false, 1);
    Choose(-1);
  });
}

void PanelSaveFiles::OnOpen() {
  UIWindowBase::OnOpen();
  Refresh();
}

void PanelSaveFiles::Refresh() {
  const std::string folder = SaveFiles::ExportFolder();
  files = SaveFiles::List(folder, AppVersionName());
  if (files.size() > static_cast<size_t>(kRows)) files.resize(kRows);
  Choose(-1);
  GetText("Folder")->SetText(SaveTexts::Filled("save_import_folder", {"\n" + folder}));
  GetObject("Empty")->SetActive(files.empty());
  for (int i = 0; i < kRows; ++i) {
    const bool shown = i < static_cast<int>(files.size());
    GetObject(RowName("File", i))->SetActive(shown);
    if (!shown) continue;
    const SaveFiles::Found& f = files[static_cast<size_t>(i)];
    GetText(RowName("When", i))->SetText(When(f));
    GetText(RowName("Info", i))
        ->SetText(f.good ? SaveTexts::Filled("save_import_row",
                                             {std::to_string(f.level), DataTool::FormatCurrency(f.coins, 2)})
                         : LanguageManager::GetText("save_import_damaged"));
  }
  // Choose has already fitted the card, but before the rows were switched on or off, so it is
  // measured again.
  FitCard();
}

void PanelSaveFiles::Btn_File(int index) {
  PlaySound::Play(0, "button", false, 1);
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  const SaveFiles::Found& f = files[static_cast<size_t>(index)];
  // A bad file leaves an earlier choice and its confirmation as they were.
  if (!f.good) {
    PanelSaveNotice::Show(LanguageManager::GetText("save_import_title"),
                          SaveTexts::Filled("save_import_bad", {f.problem}));
    return;
  }
  GetText("Question")->SetText(SaveTexts::Filled(
      "save_import_confirm", {When(f), std::to_string(f.level), DataTool::FormatCurrency(f.coins, 2)}));
  Choose(index);
}

void PanelSaveFiles::Choose(int index) {
  chosen = index;
  for (int i = 0; i < kRows; ++i) GetObject(RowName("Chosen", i))->SetActive(i == index);
  GetObject("panelConfirm")->SetActive(index >= 0);
  FitCard();
}

void PanelSaveFiles::FitCard() {
  eng::Node* panel = GetObject("Panel");
  eng::Node* card = GetObject("Card");
  // Where a node's bottom edge lies in the panel's own units.
  auto bottom = [panel](const eng::Node* n) {
    float y = n->LocalRect().y;
    // The walk stops before the panel's own position, so the shift FitCard gives the panel at the
    // end does not alter the next measurement.
    for (const eng::Node* at = n; at && at != panel; at = at->Parent()) y += at->AnchoredPosition().y;
    return y;
  };
  float lowest = bottom(GetObject("Folder"));
  if (GetObject("Empty")->ActiveSelf()) lowest = std::min(lowest, bottom(GetObject("Empty")));
  for (int i = 0; i < kRows; ++i)
    if (eng::Node* row = GetObject(RowName("File", i)); row->ActiveSelf()) lowest = std::min(lowest, bottom(row));
  if (eng::Node* confirm = GetObject("panelConfirm"); confirm->ActiveSelf()) {
    // Close under the last file shown.
    const float h = confirm->Size().y;
    // With lowest at -200, h 100 and kGap 15, the centre goes to -265 and lowest becomes -315.
    confirm->SetAnchoredPositionY(lowest - kGap - h / 2);
    lowest -= kGap + h;
  }
  const float top = panel->Size().y / 2;
  // Going on from -315, low is -375. A panel 800 high gives top 400, so the card is 775 high with
  // its centre at 12.5, and the panel is placed at -12.5 to cancel that.
  const float low = lowest - kMargin;
  card->SetAnchoredPositionY((top + low) / 2);
  card->SetSize({card->Size().x, top - low});
  panel->SetAnchoredPositionY(-(top + low) / 2);  // the card in the middle of the screen
}

void PanelSaveFiles::Btn_Load() {
  PlaySound::Play(0, "button", false, 1);
  if (chosen < 0 || chosen >= static_cast<int>(files.size())) return;
  const SaveFiles::Found f = files[static_cast<size_t>(chosen)];
  Choose(-1);
  std::string error;
  // Checked again now: the file may have changed since the list was made.
  if (!SaveFiles::QueueImport(SaveFiles::SaveFolder(), f.path, AppVersionName(), error)) {
    PanelSaveNotice::Show(LanguageManager::GetText("save_import_title"),
                          SaveTexts::Filled("save_import_bad", {error}));
    // The file may no longer match its row, so the folder is read again.
    Refresh();
    return;
  }
  // The store is committed and the game comes back on the imported save.
  if (AppRestart::Request()) return;
  // Reached only when the restart request returns false; the import is already queued, so the
  // player is told it comes later.
  PanelSaveNotice::Show(LanguageManager::GetText("save_import_title"), LanguageManager::GetText("save_import_later"));
}
