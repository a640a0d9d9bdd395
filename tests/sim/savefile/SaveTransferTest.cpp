/*
 * Checks that a save exported as JSON comes back whole in another save folder, and that a refused
 * import leaves that folder as it was. Exports are taken from the process-wide Prefs store, while
 * imports go into a SQLite store in a temporary folder, so source and target stay apart. The
 * refusal cases start from one good export, and most are given a fresh checksum after the change
 * so that they get as far as the check they are meant for. The last test holds the save's lock
 * while it tries a valid file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/store/Prefs.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqlitePrefBackend.h"
#include "sim/stats/SaveTransfer.h"

namespace fs = std::filesystem;

namespace {

// A save with a value of each kind the game keeps: balances and moments as text, levels and
// flags as ints, placed decorations, a task index, a farm plot record.
void FillSave() {
  // Too large for 32 bits, so a balance that passed through an int anywhere on the way would come
  // back changed.
  eng::Prefs::SetString("G_Coin_Index", "123456789012");
  eng::Prefs::SetString("G_Money_Index", "250");
  eng::Prefs::SetInt("Restaurant", 4);
  eng::Prefs::SetInt("Staff_Level_fwy_fw1", 7);
  eng::Prefs::SetString("DecorationA3", "deco_hall_table_2");
  eng::Prefs::SetInt("Dish_Level101", 3);
  eng::Prefs::SetInt("Task_Index", 12);
  eng::Prefs::SetString("Vip_Privilege_Time_Index", "639337544948442400");
  // Text outside ASCII must survive both the JSON and the checksum, which runs over its raw bytes.
  eng::Prefs::SetString("G_PlayerName", "Quán Ngon 食堂");
  // The value holds quotes and braces of its own, so the export has to escape it as a string and
  // not nest it as JSON.
  eng::Prefs::SetString("PS", "{\"bMuteMusic\":true}#2026-12-25 02:00:32.5961580");
}

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class SaveTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run in parallel out of each other's folders; the
    // removal below clears what an earlier run with the same id may have left.
    root_ = fs::temp_directory_path() / ("ic_savefile_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    eng::Prefs::ResetForTests();
  }
  void TearDown() override {
    eng::Prefs::ResetForTests();
    fs::remove_all(root_);
  }
  // An exported file of FillSave's store.
  std::string Exported() {
    FillSave();
    return SaveTransfer::ExportText("1.0.0");
  }
  // A save folder holding a store with one key, as a player's own save before an import.
  std::string ExistingSave() {
    const std::string dir = (root_ / "save").string();
    fs::create_directories(dir);
    auto store = eng::SqlitePrefBackend::Open(dir);
    store->SetString("G_Coin_Index", "42");
    // Closed before the folder is handed out, so the caller can read the database file or import
    // over it with no store still open on it.
    EXPECT_TRUE(store->Close());
    return dir;
  }
  fs::path Write(const std::string& name, const std::string& text) {
    const fs::path p = root_ / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  // Takes the JSON by value, so the caller's object keeps its old checksum.
  static std::string Resealed(nlohmann::json file) {
    // Recomputes the checksum (FNV-1a over the compact "keys"), so a case reaches the check after it.
    uint64_t h = 14695981039346656037ull;
    // The bytes must be unsigned: a signed char above 0x7f would be sign-extended and alter the
    // upper bits of the hash, as with the player name in FillSave. The multiplication is meant to
    // wrap at 64 bits.
    for (const unsigned char c : file["keys"].dump()) {
      h ^= c;
      h *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminating zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    file["checksum"] = std::string("fnv1a64:") + hex;
    return file.dump();
  }
  fs::path root_;
};

TEST_F(SaveTransferTest, AnExportImportedIntoAnotherFolderGivesBackEveryKeyWithItsType) {
  const std::string text = Exported();
  std::vector<eng::PrefEntry> before = eng::Prefs::Backend().Entries();
  const fs::path file = Write("save.json", text);
  const std::string dir = ExistingSave();

  std::string error, kept;
  ASSERT_TRUE(SaveTransfer::ImportFile(dir, file.string(), "1.0.0", error, &kept)) << error;
  // The player's previous save is kept beside the new one and still reads as it was.
  ASSERT_FALSE(kept.empty());
  {
    const fs::path keptDir = root_ / "kept";
    fs::create_directories(keptDir);
    // The backend opens a folder and looks for its fixed file name, so the kept copy needs a
    // folder of its own and that name before it can be read.
    fs::copy_file(kept, keptDir / eng::SqlitePrefBackend::kFileName);
    auto old = eng::SqlitePrefBackend::Open(keptDir.string());
    EXPECT_EQ(old->GetString("G_Coin_Index", ""), "42");
  }
  auto store = eng::SqlitePrefBackend::Open(dir);
  const std::vector<eng::PrefEntry> after = store->Entries();
  // Stops here on a difference, since the loop indexes both lists together. It also relies on both
  // stores listing their entries in the same order.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].key, before[i].key);
    EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
  }
}

TEST_F(SaveTransferTest, ABadFileIsRefusedNamingWhatIsWrongAndTheSaveStaysByteForByte) {
  const nlohmann::json good = nlohmann::json::parse(Exported());
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  };
  // Each case changes its own copy of the good file, so no change carries over into the next one.
  auto with = [&](auto change) {
    nlohmann::json f = good;
    change(f);
    return Resealed(f);
  };
  const std::vector<Case> cases = {
      {"not JSON", "{\"format\": \"idle-canteen-save\", ", "not a JSON object"},
      {"another program's JSON", "{\"coins\": 5}", "not a save file of this game"},
      {"a later format", with([](nlohmann::json& f) { f["version"] = 2; }), "format version is 2"},
      {"a newer game", with([](nlohmann::json& f) { f["game"] = "1.2.0"; }), "newer game (1.2.0)"},
      {"edited by hand", [&] {
         // Not resealed, unlike the cases built by with: the old checksum over a changed value is
         // the very fault under test.
         nlohmann::json f = good;
         f["keys"]["G_Coin_Index"]["value"] = "999999999999";
         return f.dump();
       }(), "checksum does not match"},
      {"an unknown type", with([](nlohmann::json& f) { f["keys"]["Restaurant"]["type"] = "float"; }),
       "key \"Restaurant\": the type must be"},
      {"an int too big for the store", with([](nlohmann::json& f) {
         // This is 2^32, which would turn into 0 if it were cut to 32 bits, so the range has to be
         // checked before narrowing.
         f["keys"]["Restaurant"]["value"] = 4294967296LL;
       }), "32-bit whole number"},
      {"a balance stored as an int", with([](nlohmann::json& f) {
         f["keys"]["G_Coin_Index"] = {{"type", "int"}, {"value", 5}};
       }), "key \"G_Coin_Index\": the game stores it as text"},
      {"a balance that is not a number", with([](nlohmann::json& f) {
         f["keys"]["G_Coin_Index"]["value"] = "lots";
       }), "key \"G_Coin_Index\""},
      {"a moment that is no date-time", with([](nlohmann::json& f) {
         // Still text, so the check of the type passes and only the check of the content can
         // refuse it.
         f["keys"]["Vip_Privilege_Time_Index"]["value"] = "-5";
       }), "key \"Vip_Privilege_Time_Index\": the game stores it as a date-time"},
      {"a key with a control character", with([](nlohmann::json& f) {
         f["keys"]["bad\nkey"] = {{"type", "int"}, {"value", 1}};
       }), "is not a valid key"},
  };
  const std::string dir = ExistingSave();
  // Holds a hash of the file's contents, not a length. It is taken once before the loop, so a
  // change made by any case shows up.
  const size_t bytes = std::hash<std::string>{}(Slurp(fs::path(dir) / eng::SqlitePrefBackend::kFileName));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = Write("bad.json", c.text);
    std::string error;
    EXPECT_FALSE(SaveTransfer::ImportFile(dir, file.string(), "1.0.0", error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(std::hash<std::string>{}(Slurp(fs::path(dir) / eng::SqlitePrefBackend::kFileName)), bytes)
        << "the save changed";
  }
  // Nothing was kept aside either: a refused file changes nothing in the folder.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().rfind("prefs-before-import", 0), std::string::npos) << e.path();
}

TEST_F(SaveTransferTest, AnImportIsRefusedWhileTheGameRunsOnTheSave) {
  // The file is a valid export, so the lock is the only reason left for a refusal.
  const fs::path file = Write("save.json", Exported());
  const std::string dir = ExistingSave();
  eng::SaveLock::Result held{};
  std::string error;
  // The lock lasts as long as this object, so it must stay in scope until the import has been
  // tried.
  auto running = eng::SaveLock::Acquire(dir, held, error);
  ASSERT_EQ(held, eng::SaveLock::Result::Held);
  // The lock is per open file description: a second process would see Busy; in one process
  // the kernel's flock on a new descriptor of the same folder is refused just the same.
  EXPECT_FALSE(SaveTransfer::ImportFile(dir, file.string(), "1.0.0", error));
  EXPECT_NE(error.find("running on this save"), std::string::npos) << error;
  // Opening the store directly works although the lock is still held; it is the import that asks
  // for the lock.
  auto store = eng::SqlitePrefBackend::Open(dir);
  EXPECT_EQ(store->GetString("G_Coin_Index", ""), "42");
}

}  // namespace
