#pragma once
// The settings window's save files and statistics: "ExportSave" writes the save to the
// player's documents folder and says where; "ImportSave" opens the list of save files found
// there (PanelSaveFiles); "Statistics" opens PanelStatistics. After a start that applied an
// import, the home screen's opening tells the player how it went, once.
namespace SettingsSave {

void Export();
void OpenImport();
void OpenStatistics();
// Shows the outcome of this start's import, if there was one (then forgets it).
void ShowStartNotice();

}  // namespace SettingsSave
