// An import chosen in the settings waits in the save folder; the next start applies it before
// the store opens, keeping the old save, or refuses a bad file and plays the old save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/GameProcess.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

int64_t ReportedCoins(const std::string& path) {
  const nlohmann::json r = nlohmann::json::parse(test::ReadFileText(path), nullptr, false);
  return r.is_object() && r.contains("coins") ? r["coins"].get<int64_t>() : -1;
}

int Backups(const std::string& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("prefs-before-import-", 0) == 0) ++n;
  return n;
}

TEST(PendingImport, TheNextStartAppliesAGoodFileKeepingTheOldSaveAndRefusesABadOne) {
  TempDir dir;
  const std::string rich = dir / "rich", mine = dir / "mine", file = dir / "rich.json";
  std::ofstream(dir / "profile.json") << R"({"G_Coin_Index": 777000, "Restaurant": 3})";
  ASSERT_EQ(test::RunGame({"--headless", "--data-dir", rich, "--profile", dir / "profile.json", "--game-seconds", "1"})
                .exitCode,
            0);
  ASSERT_EQ(test::RunGame({"--export-save", file, "--data-dir", rich}).exitCode, 0);
  ASSERT_EQ(test::RunGame({"--headless", "--data-dir", mine, "--game-seconds", "1", "--report", dir / "r0.json"})
                .exitCode,
            0);
  const int64_t myCoins = ReportedCoins(dir / "r0.json");
  ASSERT_GE(myCoins, 0);
  ASSERT_NE(myCoins, 777000);

  // A bad file waiting (edited after its export): refused, named, the old save plays on.
  std::string edited = test::ReadFileText(file);
  edited.replace(edited.find("\"777000\""), 8, "\"999999\"");
  std::ofstream(fs::path(mine) / "pending-import.json") << edited;
  test::GameRun run =
      test::RunGame({"--headless", "--data-dir", mine, "--game-seconds", "1", "--report", dir / "r1.json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("the save was not imported: the checksum does not match"), std::string::npos) << run.err;
  EXPECT_EQ(ReportedCoins(dir / "r1.json"), myCoins);
  EXPECT_FALSE(fs::exists(fs::path(mine) / "pending-import.json"));
  EXPECT_EQ(Backups(mine), 0);

  // The good file waiting: the game starts on it, the old save kept beside it.
  fs::copy_file(file, fs::path(mine) / "pending-import.json");
  run = test::RunGame({"--headless", "--data-dir", mine, "--game-seconds", "1", "--report", dir / "r2.json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReportedCoins(dir / "r2.json"), 777000);
  EXPECT_FALSE(fs::exists(fs::path(mine) / "pending-import.json"));
  EXPECT_EQ(Backups(mine), 1);
}

}  // namespace
