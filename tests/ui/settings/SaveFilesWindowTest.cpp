// The import list in the whole game: a file that cannot be imported says what is wrong and
// changes nothing; a good one, confirmed where the game cannot restart itself, waits for the
// next start and the player is told so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Text.h"
#include "framework/app/AppRestart.h"
#include "sim/stats/SaveFiles.h"
#include "sim/stats/SaveTransfer.h"
#include "tests/engine/store/TempDir.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/flows/kit/LastLine.h"
#include "tests/ui/home/HomeFixture.h"
#include "ui/settings/PanelSaveFiles.h"
#include "ui/settings/PanelSaveNotice.h"
#include "ui/settings/SettingsComponents.h"

namespace save_files_window_test {

class SaveFilesWindow : public test::HomeGame {
 protected:
  SaveFilesWindow() {
    Reset();
    setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
    std::filesystem::create_directories(docs);
    std::filesystem::create_directories(save);
    SaveFiles::SetSaveFolder(save);
  }
  ~SaveFilesWindow() override {
    run.reset();
    engine.reset();
    Reset();
    unsetenv("XDG_DOCUMENTS_DIR");
    SaveFiles::SetSaveFolder("");
  }
  static void Reset() {
    test::ResetHomeGame();
    RegisterSettingsComponents();
    AppRestart::ResetForTests();
  }
  std::string Script(const std::string& text) {
    std::vector<eng::ScriptCommand> commands;
    std::string error;
    if (!eng::AutomationScript::Parse(text, "save-files-script", commands, error)) return error;
    eng::ScriptRunner script(*engine, std::move(commands), "save-files-script", false);
    if (!run->StepUntil([&] { return script.Finished(); }, 3000)) return "the script did not finish";
    return script.ExitCode() == 0 ? "" : script.Message();
  }
  // A notice's card holds its title, message and "OK" with no band, the message's box no taller
  // than the message laid out in it (a short message has no empty room above and below it).
  static void ExpectTheNoticeFitsItsMessage(PanelSaveNotice* n) {
    ASSERT_NE(n, nullptr);
    test::ExpectTheCardFitsWhatShows(n, {"Card"}, {"Title", "Text", "OK"}, 100);
    const eng::Text* text = n->GetText("Text");
    const eng::Vec2 box = text->GetNode()->Size();
    const float laid = static_cast<float>(eng::TextLayout::Layout(text->GetText(), text->Style(), 1.0f, box.x, box.y).height);
    EXPECT_LE(box.y - laid, 40) << "room around the message: " << text->GetText();
  }
  // The card ends close under what shows: the files (and the confirmation, which covers none
  // of them) or the empty folder's words.
  static void ExpectTheCardFitsWhatShows(PanelSaveFiles* w) {
    test::ExpectTheCardFitsWhatShows(w, {"Card"},
                                     {"Title", "Folder", "Empty", "File0", "File1", "File2", "File3", "File4",
                                      "panelConfirm"},
                                     100);
    eng::Node* confirm = w->GetObject("panelConfirm");
    if (!confirm->ActiveInHierarchy()) return;
    for (size_t i = 0; i < w->files.size(); ++i) {
      const eng::Rect row = w->GetObject("File" + std::to_string(i))->WorldRect();
      const eng::Rect box = confirm->WorldRect();
      EXPECT_LE(box.y + box.height, row.y + 1) << "the confirmation covers file " << i;
    }
  }
  std::string NoticeText() {
    auto* n = UIManager::GetUI<PanelSaveNotice>();
    return n ? n->GetText("Text")->GetText() : "(no message)";
  }
  testing_support::TempDir dir;
  const std::string docs = dir / "docs", save = dir / "save";
};

TEST_F(SaveFilesWindow, ABadFileSaysWhatIsWrongAndAGoodOneWaitsForTheNextStart) {
  Start();
  // A good save file (this game's store as it is), and a copy edited by hand.
  const std::string text = SaveTransfer::ExportText("0.0.1");
  std::ofstream(docs + "/idle-canteen-save-good.json") << text;
  std::string edited = text;
  edited.replace(edited.find("fnv1a64:") + 8, 16, "0123456789abcdef");  // a checksum that does not fit
  std::ofstream(docs + "/idle-canteen-save-edited.json") << edited;

  ASSERT_EQ(Script("tap PanelHome/Setting\nwait 0.3\ntap PanelSetting/ImportSave\nwait 0.3\n"), "");
  auto* list = UIManager::GetUI<PanelSaveFiles>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->files.size(), 2u);
  const int bad = list->files[0].good ? 1 : 0, good = 1 - bad;
  EXPECT_FALSE(list->GetObject("Empty")->ActiveSelf());
  EXPECT_EQ(list->GetText("Info" + std::to_string(bad))->GetText(), "Cannot be imported");
  ExpectTheCardFitsWhatShows(list);

  ASSERT_EQ(Script("tap PanelSaveFiles/File" + std::to_string(bad) + "\nwait 0.3\n"), "");
  EXPECT_NE(NoticeText().find("This file cannot be imported: the checksum does not match"), std::string::npos)
      << NoticeText();
  ExpectTheNoticeFitsItsMessage(UIManager::GetUI<PanelSaveNotice>());
  EXPECT_FALSE(list->GetObject("panelConfirm")->ActiveSelf());
  EXPECT_FALSE(SaveFiles::HasPending(save));
  ASSERT_EQ(Script("tap PanelSaveNotice/OK\nwait 0.3\n"), "");

  // Cancel asks again next time and keeps nothing; Load keeps the file for the next start
  // (this run cannot restart itself) and says so.
  ASSERT_EQ(Script("tap PanelSaveFiles/File" + std::to_string(good) + "\nwait 0.2\ntap PanelSaveFiles/Cancel\n"), "");
  EXPECT_FALSE(SaveFiles::HasPending(save));
  ASSERT_EQ(Script("tap PanelSaveFiles/File" + std::to_string(good) + "\nwait 0.2\n"), "");
  EXPECT_TRUE(list->GetObject("panelConfirm")->ActiveSelf());
  ExpectTheCardFitsWhatShows(list);
  EXPECT_NE(list->GetText("Question")->GetText().find("Your current save is kept as a backup"), std::string::npos);
  ASSERT_EQ(Script("tap PanelSaveFiles/Load\nwait 0.3\n"), "");
  EXPECT_TRUE(SaveFiles::HasPending(save));
  EXPECT_EQ(NoticeText(), "The save will be loaded the next time the game starts.");
}

// The export's notice names the file: its folder on one line, its name on the next, at a size
// that reads (one long word of a path would shrink the whole message).
TEST_F(SaveFilesWindow, TheExportNoticeShowsThePathLegibly) {
  Start();
  ASSERT_EQ(Script("tap PanelHome/Setting\nwait 0.3\ntap PanelSetting/ExportSave\nwait 0.3\n"), "");
  auto* notice = UIManager::GetUI<PanelSaveNotice>();
  ASSERT_NE(notice, nullptr);
  const eng::Text* text = notice->GetText("Text");
  const std::string shown = text->GetText();
  const size_t name = shown.find("\nidle-canteen-save-");
  ASSERT_NE(name, std::string::npos) << shown;
  EXPECT_NE(shown.rfind(docs + "/", name), std::string::npos) << "the folder on the line above: " << shown;
  const eng::Vec2 box = text->GetNode()->Size();
  const int size = eng::TextLayout::Layout(shown, text->Style(), 1.0f, box.x, box.y).fontPixels;
  EXPECT_GE(size, text->Style().fontSize * 5 / 6) << shown;
  ExpectTheNoticeFitsItsMessage(notice);
  EXPECT_EQ(Script("tap PanelSaveNotice/OK\nwait 0.3\n"), "");
}

TEST_F(SaveFilesWindow, AnEmptyFolderSaysHowToGetAFileThere) {
  Start();
  ASSERT_EQ(Script("tap PanelHome/Setting\nwait 0.3\ntap PanelSetting/ImportSave\nwait 0.3\n"), "");
  auto* list = UIManager::GetUI<PanelSaveFiles>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->GetObject("Empty")->ActiveSelf());
  EXPECT_FALSE(list->GetObject("File0")->ActiveSelf());
  EXPECT_NE(list->GetText("Folder")->GetText().find(docs), std::string::npos);
  ExpectTheCardFitsWhatShows(list);
  const eng::Text* words = list->GetText("Text");
  ASSERT_NE(words, nullptr);
  ASSERT_EQ(words->GetText(), LanguageManager::GetText("save_import_none"));
  for (Language language : {Language::English, Language::Vietnamese, Language::Chinese}) {
    const std::string text = test::TextIn(language, "save_import_none");
    EXPECT_EQ(test::LoneLastWord(text, words), "") << text;
  }
}

}  // namespace save_files_window_test
