// The settings window's save files and statistics, played through from the home screen by a
// script: an export to the documents folder, the statistics page, the import list and its
// confirmation, the restart that loads the chosen save and the message after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

int FilesStartingWith(const std::string& dir, const std::string& prefix) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
  return n;
}

TEST(SaveWindows, ExportStatisticsAndAnImportChosenInTheSettingsThatTheRestartLoads) {
  TempDir dir;
  const std::string rich = dir / "rich", mine = dir / "mine", docs = dir / "docs";
  fs::create_directories(docs);
  // Another save, exported earlier into the documents folder: the one the player will load.
  std::ofstream(dir / "rich.json") << R"({"G_Coin_Index": 777000, "Restaurant": 3})";
  ASSERT_EQ(test::RunGame({"--headless", "--data-dir", rich, "--profile", dir / "rich.json", "--game-seconds", "1"})
                .exitCode,
            0);
  ASSERT_EQ(test::RunGame({"--export-save", docs + "/idle-canteen-save-rich.json", "--data-dir", rich}).exitCode, 0);

  const std::string script = dir / "save.txt";
  std::ofstream(script) << "wait 12\n"
                        << "tap PanelHome/Setting\nwait 0.3\n"
                        // Export: a new file, and where it went.
                        << "tap PanelSetting/ExportSave\nwait 0.3\n"
                        << "expect-active PanelSaveNotice/Text\n"
                        << "tap PanelSaveNotice/OK\nwait 0.3\n"
                        // Statistics: today counted, a page that closes.
                        << "tap PanelSetting/Statistics\nwait 0.3\n"
                        << "expect-text PanelStatistics/V_days 1\n"
                        << "tap PanelStatistics/Close\nwait 0.3\n"
                        // Import: the new export first, the other save second; confirm it.
                        << "tap PanelSetting/ImportSave\nwait 0.3\n"
                        << "expect-text PanelSaveFiles/Info1 Level 4 · 777K coins\n"
                        << "tap PanelSaveFiles/File1\nwait 0.3\n"
                        << "expect-active PanelSaveFiles/panelConfirm\n"
                        << "tap PanelSaveFiles/Load\n"
                        // The game comes back on the loaded save and says so.
                        << "wait 12\n"
                        << "expect-active PanelSaveNotice/OK\n"
                        << "tap PanelSaveNotice/OK\nwait 0.3\n"
                        << "quit\n";
  const test::GameRun run = test::RunGame(
      {"--headless", "--data-dir", mine, "--script", script, "--report", dir / "report.json"}, 240,
      0, {"XDG_DOCUMENTS_DIR=" + docs});
  ASSERT_EQ(run.exitCode, 0) << run.err;

  EXPECT_EQ(FilesStartingWith(docs, "idle-canteen-save-"), 2);  // the player's own export beside the other
  EXPECT_EQ(FilesStartingWith(mine, "prefs-before-import-"), 1);
  EXPECT_FALSE(fs::exists(fs::path(mine) / "pending-import.json"));
  const nlohmann::json report = nlohmann::json::parse(test::ReadFileText(dir / "report.json"), nullptr, false);
  ASSERT_TRUE(report.is_object()) << test::ReadFileText(dir / "report.json");
  EXPECT_GE(report["coins"].get<int64_t>(), 777000);
  EXPECT_EQ(report["restaurantLevelIndex"].get<int>(), 3);
  EXPECT_NE(test::ReadFileText(mine + "/idle-canteen.log").find("restarting the game"), std::string::npos);
}

}  // namespace
