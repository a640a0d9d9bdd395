// The settings window's save files: where exports go, the import list, and the import that
// waits for the next start (checked when chosen, applied by the launcher with a backup kept).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqlitePrefBackend.h"
#include "sim/stats/SaveFiles.h"
#include "sim/stats/SaveTransfer.h"

namespace fs = std::filesystem;

namespace save_files_test {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Sets an environment variable for the scope (unset: nullopt), putting the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SaveFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("ic_savefiles_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    eng::Prefs::ResetForTests();
    SaveFiles::SetSaveFolder("");
  }
  void TearDown() override {
    eng::Prefs::ResetForTests();
    SaveFiles::SetSaveFolder("");
    fs::remove_all(root_);
  }
  // A save folder with coins and a level, as the running game leaves it.
  std::string Save(const std::string& name, const std::string& coins, int level) {
    const std::string dir = (root_ / name).string();
    fs::create_directories(dir);
    auto store = eng::SqlitePrefBackend::Open(dir);
    store->SetString("G_Coin_Index", coins);
    store->SetInt("Restaurant", level);
    EXPECT_TRUE(store->Close());
    return dir;
  }
  // An exported file of a store with these coins and level, stamped at `when`.
  fs::path Exported(const std::string& name, const std::string& coins, int level, eng::DateTime when) {
    eng::ScopedFakeClock clock(when);
    eng::Prefs::ResetForTests();
    eng::Prefs::SetString("G_Coin_Index", coins);
    eng::Prefs::SetInt("Restaurant", level);
    std::string error, path;
    const fs::path folder = root_ / "docs";
    fs::create_directories(folder);
    EXPECT_TRUE(SaveFiles::ExportNow(folder.string(), "1.0.0", path, error)) << error;
    const fs::path renamed = folder / name;
    fs::rename(path, renamed);
    eng::Prefs::ResetForTests();
    return renamed;
  }
  fs::path root_;
};

TEST_F(SaveFilesTest, ExportsGoToTheDocumentsFolderTheDesktopNamesElseTheSaveFolder) {
  const fs::path home = root_ / "home", save = root_ / "save", config = root_ / "config";
  fs::create_directories(save);
  fs::create_directories(config);
  const ScopedEnv h("HOME", home.string());
  const ScopedEnv c("XDG_CONFIG_HOME", config.string());
  const ScopedEnv x("XDG_DOCUMENTS_DIR", std::nullopt);
  SaveFiles::SetSaveFolder(save.string());

  // Nothing but the save folder.
  EXPECT_EQ(SaveFiles::ExportFolder(), save.string());
  // ~/Documents once it exists.
  fs::create_directories(home / "Documents");
  EXPECT_EQ(SaveFiles::ExportFolder(), (home / "Documents").string());
  // The desktop's own name for it (a translated folder), $HOME put in.
  fs::create_directories(home / "Dokumente");
  std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                               "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                               "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  EXPECT_EQ(SaveFiles::ExportFolder(), (home / "Dokumente").string());
  // A documents folder set to the home folder means none: back to ~/Documents.
  std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/\"\n";
  EXPECT_EQ(SaveFiles::ExportFolder(), (home / "Documents").string());
  // The environment wins when it names a folder; a relative or missing one is ignored.
  fs::create_directories(root_ / "elsewhere");
  {
    const ScopedEnv e("XDG_DOCUMENTS_DIR", (root_ / "elsewhere").string());
    EXPECT_EQ(SaveFiles::ExportFolder(), (root_ / "elsewhere").string());
  }
  {
    const ScopedEnv e("XDG_DOCUMENTS_DIR", "relative/docs");
    EXPECT_EQ(SaveFiles::ExportFolder(), (home / "Documents").string());
  }
  // No folder at all (a store in memory, no home folders): nowhere to write.
  fs::remove_all(home);
  SaveFiles::SetSaveFolder("");
  EXPECT_EQ(SaveFiles::ExportFolder(), "");
  std::string path, error;
  EXPECT_FALSE(SaveFiles::ExportNow(SaveFiles::ExportFolder(), "1.0.0", path, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(SaveFilesTest, TheImportListShowsTheSaveFilesNewestFirstWithCoinsLevelAndWhatIsWrong) {
  const fs::path older = Exported("idle-canteen-save-a.json", "500", 0, eng::DateTime(2026, 5, 1, 9, 0, 0));
  const fs::path newer = Exported("idle-canteen-save-b.json", "98765", 6, eng::DateTime(2026, 6, 2, 18, 30, 5));
  // A damaged one (its checksum no longer fits), a file of another kind, another program's JSON.
  std::string text = Slurp(older);
  text.replace(text.find("\"500\""), 5, "\"900\"");
  std::ofstream(root_ / "docs" / "idle-canteen-save-edited.json") << text;
  std::ofstream(root_ / "docs" / "idle-canteen-save-notes.txt") << "not a save";
  std::ofstream(root_ / "docs" / "budget.json") << "{}";

  const std::vector<SaveFiles::Found> list = SaveFiles::List((root_ / "docs").string(), "1.0.0");
  ASSERT_EQ(list.size(), 3u);
  // The edited copy keeps the older stamp; the two of 1 May sort by name, later name first.
  EXPECT_EQ(list[0].name, "idle-canteen-save-b.json");
  EXPECT_TRUE(list[0].good);
  EXPECT_EQ(list[0].coins, 98765);
  EXPECT_EQ(list[0].level, 7);
  EXPECT_EQ(list[0].when, eng::DateTime(2026, 6, 2, 18, 30, 5));
  EXPECT_EQ(list[1].name, "idle-canteen-save-edited.json");
  EXPECT_FALSE(list[1].good);
  EXPECT_NE(list[1].problem.find("checksum"), std::string::npos) << list[1].problem;
  EXPECT_EQ(list[2].name, "idle-canteen-save-a.json");
  EXPECT_TRUE(list[2].good);
  EXPECT_EQ(list[2].coins, 500);
  EXPECT_EQ(list[2].level, 1);
  EXPECT_TRUE(SaveFiles::List((root_ / "missing").string(), "1.0.0").empty());
}

TEST_F(SaveFilesTest, AGoodFileChosenInTheGameIsAppliedAtTheNextStartKeepingTheOldSave) {
  const std::string save = Save("save", "42", 2);
  const fs::path file = Exported("idle-canteen-save-x.json", "777000", 9, eng::DateTime(2026, 7, 1, 12, 0, 0));
  std::string error;
  {
    // Chosen while the game runs on the save: checked and kept for the next start only.
    eng::SaveLock::Result held{};
    const auto running = eng::SaveLock::Acquire(save, held, error);
    ASSERT_EQ(held, eng::SaveLock::Result::Held);
    ASSERT_TRUE(SaveFiles::QueueImport(save, file.string(), "1.0.0", error)) << error;
    EXPECT_TRUE(SaveFiles::HasPending(save));
    // The launcher of a second copy meets the folder held: it changes nothing.
    EXPECT_FALSE(SaveFiles::ApplyPending(save, "1.0.0").tried);
    EXPECT_TRUE(SaveFiles::HasPending(save));
  }
  const SaveFiles::Applied applied = SaveFiles::ApplyPending(save, "1.0.0");
  EXPECT_TRUE(applied.tried);
  ASSERT_TRUE(applied.ok) << applied.error;
  EXPECT_FALSE(SaveFiles::HasPending(save));
  {
    auto store = eng::SqlitePrefBackend::Open(save);
    EXPECT_EQ(store->GetString("G_Coin_Index", ""), "777000");
    EXPECT_EQ(store->GetInt("Restaurant", -1), 9);
  }
  // The save before the import is kept whole beside it.
  ASSERT_FALSE(applied.keptAs.empty());
  ASSERT_TRUE(fs::exists(applied.keptAs));
  const fs::path kept = root_ / "kept";
  fs::create_directories(kept);
  fs::copy_file(applied.keptAs, kept / eng::SqlitePrefBackend::kFileName);
  auto before = eng::SqlitePrefBackend::Open(kept.string());
  EXPECT_EQ(before->GetString("G_Coin_Index", ""), "42");
  EXPECT_EQ(before->GetInt("Restaurant", -1), 2);
  // Nothing waits any more: the next start imports nothing.
  EXPECT_FALSE(SaveFiles::ApplyPending(save, "1.0.0").tried);
}

TEST_F(SaveFilesTest, ABadFileIsRefusedWhenChosenAndAgainAtTheStartWithTheSaveUnchanged) {
  const std::string save = Save("save", "42", 2);
  const fs::path good = Exported("idle-canteen-save-x.json", "777000", 9, eng::DateTime(2026, 7, 1, 12, 0, 0));
  std::string edited = Slurp(good);
  edited.replace(edited.find("\"777000\""), 8, "\"999999\"");
  std::ofstream(root_ / "edited.json") << edited;
  std::ofstream(root_ / "empty.json") << "";
  const std::string saved = Slurp(fs::path(save) / eng::SqlitePrefBackend::kFileName);

  const struct {
    fs::path file;
    const char* says;
  } cases[] = {
      {root_ / "edited.json", "checksum"},
      {root_ / "empty.json", "not a save file"},
      {root_ / "missing.json", "cannot read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    std::string error;
    EXPECT_FALSE(SaveFiles::QueueImport(save, c.file.string(), "1.0.0", error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_FALSE(SaveFiles::HasPending(save));
  }
  // A save from a newer game than the one that starts (the game went back a version between
  // choosing and starting): refused at the start, the save byte for byte as it was.
  std::string error;
  ASSERT_TRUE(SaveFiles::QueueImport(save, good.string(), "1.0.0", error)) << error;
  const SaveFiles::Applied applied = SaveFiles::ApplyPending(save, "0.9.0");
  EXPECT_TRUE(applied.tried);
  EXPECT_FALSE(applied.ok);
  EXPECT_NE(applied.error.find("newer game"), std::string::npos) << applied.error;
  EXPECT_FALSE(SaveFiles::HasPending(save));  // used up: it is not tried at every start
  EXPECT_EQ(Slurp(fs::path(save) / eng::SqlitePrefBackend::kFileName), saved);
  // A run on a store in memory has no save to replace.
  EXPECT_FALSE(SaveFiles::QueueImport("", good.string(), "1.0.0", error));
}

}  // namespace save_files_test
