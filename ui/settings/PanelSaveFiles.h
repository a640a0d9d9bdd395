#pragma once
// The import list, opened by the settings window's "ImportSave": the save files found in the
// player's documents folder (SaveFiles::ExportFolder), newest first, each with when it was
// exported and its restaurant's level and coins (or that it cannot be imported). A file that
// cannot be imported says what is wrong; a good one asks for confirmation (the current save
// is kept as a backup), then waits in the save folder and the game restarts to load it
// (where it cannot restart, it is loaded at the next start).
//
// Template "PanelSaveFiles": text "Folder"; node "Empty"; buttons "File0".."File4" with texts
// "When0".."When4", "Info0".."Info4" and marks "Chosen0".."Chosen4"; "panelConfirm" (below
// the list) with text "Question" and buttons "Load", "Cancel"; button "Close"; "Card", the
// card behind them, under "Panel".
#include <string>
#include <vector>

#include "framework/ui/UIWindowBase.h"
#include "sim/stats/SaveFiles.h"

class PanelSaveFiles : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSaveFiles";
  static constexpr int kRows = 5;
  static constexpr float kGap = 15;     // between the last file shown and the confirmation
  static constexpr float kMargin = 60;  // under the lowest piece shown, to the card's edge

  // The files shown, newest first (at most kRows), and the one waiting for confirmation.
  std::vector<SaveFiles::Found> files;
  int chosen = -1;

  void OnInit() override;
  void OnOpen() override;

  void Refresh();
  void Btn_File(int index);
  void Btn_Load();
  // Marks the file waiting for confirmation (-1: none) and shows the confirmation with it.
  void Choose(int index);

  // "2026-12-25 03:10" as the list shows a file's time.
  static std::string When(const SaveFiles::Found& file);

 private:
  // The card ends under what shows (the files, the confirmation moved under the last of them,
  // or the empty folder's words) and stands in the middle of the screen.
  void FitCard();
};
