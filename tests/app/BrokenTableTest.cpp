// A broken table stops the start with a message naming it, a non-zero exit, and a save left
// exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Every key of the save with its value as text.
std::map<std::string, std::string> SaveContents(const std::string& dir, const std::vector<std::string>& keys) {
  eng::LogCapture quiet;
  auto store = eng::SqlitePrefBackend::Open(dir);
  std::map<std::string, std::string> out;
  // The integer reading is the default of the text reading, so numbers can be compared as text
  // too. Absent keys are left out of the map, so a key added later shows up as a difference.
  for (const std::string& k : keys)
    if (store->HasKey(k)) out[k] = store->GetString(k, std::to_string(store->GetInt(k, 0)));
  return out;
}

TEST(BrokenTable, TheGameSaysWhichFileAndStoresNothing) {
  enum class Break { HalfWritten, Missing };
  const struct {
    const char* table;
    Break how;
  } cases[] = {
      {"Data/EN/Dish.json", Break::HalfWritten},
      {"Data/EN/Staff.json", Break::Missing},
      {"Data/Language.json", Break::HalfWritten},
  };
  // Some of these keys are not in the save made below: they must still be missing after the run,
  // which catches a start that writes new entries.
  const std::vector<std::string> keys = {"G_Coin_Index", "offlineTime", "GuideIsComplte", "LAST_LOGOUT_TIME",
                                         "outTime", "loginTDayime", "offlineAward", "Restaurant"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    TempDir dir;
    // The game program beside a copy of the shipped tables with one of them broken.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin / "assets");
    fs::copy_file("idle-canteen", bin / "idle-canteen");
    // Only Data is copied, because one of its tables gets damaged; the other assets are linked,
    // which spares the copying and leaves the originals untouched.
    for (auto& e : fs::directory_iterator("assets")) {
      if (e.path().filename() == "Data")
        fs::copy(e.path(), bin / "assets" / "Data", fs::copy_options::recursive);
      else
        fs::create_directory_symlink(fs::absolute(e.path()), bin / "assets" / e.path().filename());
    }
    const fs::path table = bin / "assets" / c.table;
    if (c.how == Break::Missing) {
      fs::remove(table);
    } else {
      std::ifstream in(table);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      // The text has to be read before this line, as opening with trunc empties the file. A table
      // of 1000 bytes keeps its first 500, so its JSON breaks off in the middle.
      std::ofstream(table, std::ios::trunc) << text.substr(0, text.size() / 2);
    }
    // A save from an earlier visit, away for ten minutes.
    const std::string save = dir / "save";
    {
      // The inner scope ends the store's use before the game opens the same save.
      auto store = eng::SqlitePrefBackend::Open(save);
      store->SetString("G_Coin_Index", "1234");
      // Dating the stamp 600 seconds back gives the start an absence to deal with, so a game that
      // went on despite the broken table would have something to store.
      store->SetString("offlineTime", std::to_string(eng::DateTime::Now().AddSeconds(-600).Ticks()));
      store->SetInt("Restaurant", 1);
      ASSERT_TRUE(store->Close());
    }
    const auto before = SaveContents(save, keys);

    // The program path is shared by the whole test process. It is put back right after the run,
    // since this copy disappears with its TempDir at the end of the case.
    test::SetGameProgram((bin / "idle-canteen").string());
    const test::GameRun run = test::RunGame({"--headless", "--data-dir", save, "--game-seconds", "60"}, 60);
    test::SetGameProgram("./idle-canteen");
    // A crash or a timeout cannot pass as the expected refusal, because a game ended by a signal
    // reports 128 or more.
    EXPECT_EQ(run.exitCode, 5) << run.err;
    const std::string name = fs::path(c.table).filename().string();
    EXPECT_NE(run.err.find("idle-canteen: the game cannot start: "), std::string::npos) << run.err;
    // Only the file name is looked for, such as Dish.json, so the message may give any path in
    // front of it.
    EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
    EXPECT_EQ(SaveContents(save, keys), before);
  }
}

}  // namespace
