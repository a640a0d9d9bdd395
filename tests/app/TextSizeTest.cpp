// The large text switch as a player uses it: a script opens the settings from the home screen
// and switches it; the choice is in the save at once, and the next start of the program lays
// its texts out large and shows the switch on, until it is switched back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

using testing_support::TempDir;

std::string ReadLog(const std::string& data) {
  return test::ReadFileText(data + "/idle-canteen.log");
}

int StoredTextSize(const std::string& data) {
  eng::Prefs::Install(eng::SqlitePrefBackend::Open(data));
  const int size = eng::Prefs::GetInt("text_size", -1);
  eng::Prefs::ResetForTests();
  return size;
}

TEST(TextSizeSwitch, AScriptSwitchesItInTheSettingsAndTheNextStartKeepsIt) {
  TempDir dir;
  const std::string data = dir / "save";
  const std::string script = dir / "switch.txt";
  const std::string row = "UIManager/UICamera/PopUp/PanelSetting/Panel/Rows/RowTextSize/ToggleTextSize";
  const struct {
    const char* expectBefore;  // the switch's face when the window opens
    const char* expectAfter;
    int stored;
    const char* logged;  // what this start read
  } runs[] = {
      {"Off", "On", 1, "text size: normal"},
      {"On", "Off", 0, "text size: large"},
  };
  for (const auto& r : runs) {
    SCOPED_TRACE(r.logged);
    std::ofstream(script) << "wait 12\n"
                          << "tap PanelHome/Setting\nwait 0.3\n"
                          << "expect-active " << row << "/" << r.expectBefore << "\n"
                          << "tap PanelSetting/ToggleTextSize\nwait 0.2\n"
                          << "expect-active " << row << "/" << r.expectAfter << "\n"
                          << "tap PanelSetting/Close\nwait 0.3\n"
                          << "expect-text UIManager/UICamera/Fixed/PanelHome/Bottom/Menu/Label Menu\n"
                          << "quit\n";
    std::ofstream(data + "/idle-canteen.log", std::ios::trunc).close();
    const test::GameRun run = test::RunGame({"--headless", "--data-dir", data, "--script", script}, 120);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(ReadLog(data).find(r.logged), std::string::npos) << ReadLog(data);
    EXPECT_EQ(StoredTextSize(data), r.stored);
  }
}

}  // namespace
