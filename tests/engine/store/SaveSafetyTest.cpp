// The save survives a lost or emptied file, a lost journal and a second copy of the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::SaveLock;
using eng::SqlitePrefBackend;
using testing_support::TempDir;

int CountStartingWith(const std::string& dir, const std::string& prefix) {
  int n = 0;
  for (auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().rfind(prefix, 0) == 0;
  return n;
}

// A store holding `coins`, closed cleanly: the file and its backup copy both hold it.
void MakeSave(const std::string& dir, int coins) {
  auto store = SqlitePrefBackend::Open(dir);
  store->SetInt("coins", coins);
  ASSERT_TRUE(store->Close());
}

TEST(SaveSafety, MissingOrEmptyFileBesideABackupStartsFromTheBackup) {
  enum class Loss { Deleted, Emptied, DeletedLeavingItsJournal };
  const struct {
    const char* name;
    Loss loss;
  } cases[] = {
      {"file deleted", Loss::Deleted},
      {"file emptied", Loss::Emptied},
      {"file deleted, journal left", Loss::DeletedLeavingItsJournal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string main = dir / SqlitePrefBackend::kFileName;
    MakeSave(dir.Path(), 500);
    if (c.loss == Loss::DeletedLeavingItsJournal) {
      // A later run wrote to the journal and was killed; then the main file went. The
      // journal belongs to the lost file and must not be replayed onto the backup.
      pid_t pid = fork();
      if (pid == 0) {
        auto later = SqlitePrefBackend::Open(dir.Path());
        later->SetInt("coins", 900);
        if (!later->Flush()) _exit(2);
        raise(SIGKILL);
      }
      waitpid(pid, nullptr, 0);
      ASSERT_TRUE(fs::exists(main + "-wal"));
      fs::remove(main);
    } else if (c.loss == Loss::Deleted) {
      fs::remove(main);
    } else {
      std::ofstream(main, std::ios::trunc).close();
    }

    LogCapture log;
    {
      auto store = SqlitePrefBackend::Open(dir.Path());
      ASSERT_TRUE(store->IsAttached());
      EXPECT_EQ(store->GetInt("coins", -1), 500);
      EXPECT_TRUE(log.Contains(LogLevel::Error, "starting from the backup copy"));
      store->SetInt("coins", 501);
      ASSERT_TRUE(store->Close());
    }
    // The restored store carries on as the save, and its backup follows it.
    fs::remove(main);
    EXPECT_EQ(SqlitePrefBackend::Open(dir.Path())->GetInt("coins", -1), 501);
  }
}

TEST(SaveSafety, AStoreStartedFreshNeverOverwritesAnOlderBackup) {
  TempDir dir;
  MakeSave(dir.Path(), 700);
  const std::string backup = dir / SqlitePrefBackend::kBackupName;
  // The backup cannot be used (here: damaged) and the main file is gone.
  {
    std::fstream f(backup, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(0);
    f << std::string(100, 'x');
  }
  fs::remove(dir / SqlitePrefBackend::kFileName);
  const auto damagedSize = fs::file_size(backup);

  LogCapture log;
  {
    auto store = SqlitePrefBackend::Open(dir.Path());
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    store->SetInt("coins", 3);
    ASSERT_TRUE(store->Checkpoint());
    ASSERT_TRUE(store->Close());
  }
  // The old copy is kept aside untouched; the new backup is the new store's.
  const std::string keptPrefix = std::string(SqlitePrefBackend::kBackupName) + ".kept-";
  ASSERT_EQ(CountStartingWith(dir.Path(), keptPrefix), 1);
  for (auto& e : fs::directory_iterator(dir.Path())) {
    if (e.path().filename().string().rfind(keptPrefix, 0) == 0) {
      EXPECT_EQ(fs::file_size(e.path()), damagedSize);
    }
  }
  fs::remove(dir / SqlitePrefBackend::kFileName);
  EXPECT_EQ(SqlitePrefBackend::Open(dir.Path())->GetInt("coins", -1), 3);
}

TEST(SaveSafety, LosingTheJournalCostsNothingPastTheLastCheckpoint) {
  // Checkpoints come from Checkpoint() (every pause) and from Tick() once per interval.
  for (bool byTick : {false, true}) {
    SCOPED_TRACE(byTick ? "tick" : "pause");
    TempDir dir;
    const std::string main = dir / SqlitePrefBackend::kFileName;
    int code = 0;
    pid_t pid = fork();
    if (pid == 0) {
      LogCapture quiet;
      auto store = SqlitePrefBackend::Open(dir.Path());
      store->SetCheckpointInterval(std::chrono::milliseconds(50));
      store->SetInt("coins", 40);
      if (!store->Flush()) _exit(2);
      if (byTick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        store->Tick();
      } else if (!store->Checkpoint()) {
        _exit(3);
      }
      // Killed while playing: no clean close, so only a checkpoint made the file whole.
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    code = WIFSIGNALED(status) ? 0 : WEXITSTATUS(status);
    ASSERT_EQ(code, 0);
    std::error_code ec;
    fs::remove(main + "-wal", ec);
    fs::remove(main + "-shm", ec);
    EXPECT_EQ(SqlitePrefBackend::Open(dir.Path())->GetInt("coins", -1), 40);
    // The backup was refreshed by the same checkpoint.
    fs::remove(main);
    EXPECT_EQ(SqlitePrefBackend::Open(dir.Path())->GetInt("coins", -1), 40);
  }
}

TEST(SaveSafety, TheSaveFolderIsHeldByOneProcessAtATime) {
  TempDir dir;
  SaveLock::Result result{};
  std::string error;
  auto first = SaveLock::Acquire(dir.Path(), result, error);
  ASSERT_TRUE(first);
  EXPECT_EQ(result, SaveLock::Result::Held);
  EXPECT_FALSE(SaveLock::Acquire(dir.Path(), result, error));
  EXPECT_EQ(result, SaveLock::Result::Busy);
  first.reset();
  EXPECT_TRUE(SaveLock::Acquire(dir.Path(), result, error));

  // A process killed while holding it leaves the folder free.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  if (pid == 0) {
    SaveLock::Result r{};
    std::string e;
    auto held = SaveLock::Acquire(dir.Path(), r, e);
    char c = held ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  // The parent's own hold was released above at the end of the expression.
  EXPECT_EQ(c, 'y');
  EXPECT_FALSE(SaveLock::Acquire(dir.Path(), result, error));
  EXPECT_EQ(result, SaveLock::Result::Busy);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_TRUE(SaveLock::Acquire(dir.Path(), result, error));
  close(ready[0]);
  close(ready[1]);

  EXPECT_FALSE(SaveLock::Acquire(dir / "no such folder", result, error));
  EXPECT_EQ(result, SaveLock::Result::Unavailable);
}

}  // namespace
