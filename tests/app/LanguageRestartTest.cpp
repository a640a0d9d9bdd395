// A language change restarts the program by itself: the store is committed, the same program
// comes back with the same options, and a script goes on where it was, now in the new language.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

using testing_support::TempDir;

// Counts occurrences, not lines. The search resumes one character after each hit, so overlapping
// matches count too: "aaa" holds "aa" twice.
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// One script drives two language changes and checks a menu label after each. The label's text
// differs in all three languages, so a start in the wrong language cannot match.
TEST(LanguageRestart, TheGameComesBackInTheChosenLanguageAndTheScriptGoesOn) {
  TempDir dir;
  const std::string data = dir / "save";
  const std::string script = dir / "switch.txt";
  const std::string menu = "UIManager/UICamera/Fixed/PanelHome/Bottom/Menu/Label";
  // The stream is a temporary that closes at the end of this statement, so the whole script is on
  // disk before the game starts. The vibrate tap comes before the first change on purpose: it
  // leaves a setting that must survive both restarts.
  std::ofstream(script) << "wait 12\n"
                        << "expect-text " << menu << " Menu\n"
                        << "tap PanelHome/Setting\nwait 0.3\n"
                        << "tap PanelSetting/ToggleVibrate\n"
                        << "tap PanelSetting/LangZH\nwait 0.2\ntap PanelSetting/Confirm\n"
                        // the new process goes on from here
                        << "wait 12\n"
                        << "expect-text " << menu << " 菜单\n"
                        << "tap PanelHome/Setting\nwait 0.3\n"
                        << "expect-active UIManager/UICamera/PopUp/PanelSetting/Panel/Rows/RowLanguage/LangZH/Selected\n"
                        << "tap PanelSetting/LangVI\nwait 0.2\ntap PanelSetting/Confirm\n"
                        << "wait 12\n"
                        << "expect-text " << menu << " Thực đơn\n"
                        << "quit\n";
  // This one call spans the first start and both restarts, because the script's quit comes after
  // the second change.
  const test::GameRun run = test::RunGame({"--headless", "--data-dir", data, "--script", script}, 240);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string log = test::ReadFileText(data + "/idle-canteen.log");
  // Chinese, then Vietnamese, makes two restarts. The messages come from successive starts, so
  // these counts also need the log to be added to, not emptied, when the program comes back.
  EXPECT_EQ(Count(log, "restarting the game"), 2) << "one restart per change";
  EXPECT_EQ(Count(log, "language: Chinese"), 1);
  EXPECT_EQ(Count(log, "language: Vietnamese"), 1);

  // The choice and the switch stay for the next start.
  eng::Prefs::Install(eng::SqlitePrefBackend::Open(data));
  // The default of -1 makes a missing key fail instead of passing as a language. The expected 2
  // belongs to the last pick, Vietnamese.
  EXPECT_EQ(eng::Prefs::GetInt("language_pick", -1), 2);
  // This searches the stored JSON as plain text, so it depends on there being no space after the
  // colon.
  EXPECT_NE(eng::Prefs::GetString("PS").find("\"bVibrate\":true"), std::string::npos) << eng::Prefs::GetString("PS");
  eng::Prefs::ResetForTests();
}

// The absent --data-dir is the condition under test.
TEST(LanguageRestart, AHeadlessRunOnAStoreInMemoryDoesNotRestart) {
  TempDir dir;
  const std::string script = dir / "switch.txt";
  // After Confirm the script waits only 1 second and does not reopen the settings. The check
  // therefore needs the same window still to be open, with Chinese selected.
  std::ofstream(script) << "wait 12\ntap PanelHome/Setting\nwait 0.3\ntap PanelSetting/LangZH\nwait 0.2\n"
                        << "tap PanelSetting/Confirm\nwait 1\nexpect-active UIManager/UICamera/PopUp/PanelSetting/Panel/Rows/RowLanguage/LangZH/Selected\nquit\n";
  const test::GameRun run = test::RunGame({"--headless", "--script", script}, 120);
  EXPECT_EQ(run.exitCode, 0) << "the run goes on: its memory store would not outlive a restart\n" << run.err;
}

}  // namespace
