/*
 * Runs the SQLite preference store against real files: reopening, delayed writes, damaged files,
 * killed writers, a read-only folder and a full disk. The tests look at the disk through a second
 * store on the same folder, because the writing store also answers with values it has not saved
 * yet. Work that needs a kill, a user switch or a process limit runs in a forked child, which
 * reports through a pipe or its exit code.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/engine/store/TempDir.h"

namespace {

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::LogLevel;
using eng::SqlitePrefBackend;
using testing_support::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Matches only at the start of the name, and returns full paths in no set order.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> found;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path().string());
  return found;
}

// What a new store on `dir` reads for `key` (-1 when absent): the committed state.
int32_t CommittedInt(const std::string& dir, const std::string& key) {
  // Often runs while the caller's store is still open; values pending there stay invisible to this
  // second store.
  LogCapture quiet;
  return SqlitePrefBackend::Open(dir)->GetInt(key, -1);
}

// Runs `body` in a forked child and gives its exit code (128 + signal when killed).
int RunInChild(const std::function<int()>& body) {
  pid_t pid = fork();
  // _exit keeps the child from running the parent's exit handlers and the remaining tests. Objects
  // inside body are destroyed before it returns its code.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SqliteStore, ValuesSurviveReopenWithTheirKind) {
  TempDir dir;
  // The explicit length carries the text past its zero byte; built from the bare literal, the
  // string would end there.
  const std::string text("福来食坊 \0 tail", 18);
  {
    auto store = SqlitePrefBackend::Open(dir.Path());
    EXPECT_TRUE(store->IsAttached());
    store->SetInt("max", INT32_MAX);
    store->SetInt("min", INT32_MIN);
    store->SetString("text", text);
    store->SetString("empty", "");
    store->SetInt("changes kind", 5);
    store->SetString("changes kind", "now a text");
    EXPECT_TRUE(store->Close());
  }
  auto store = SqlitePrefBackend::Open(dir.Path());
  EXPECT_EQ(store->GetInt("max", 0), INT32_MAX);
  EXPECT_EQ(store->GetInt("min", 0), INT32_MIN);
  EXPECT_EQ(store->GetString("text", ""), text);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_FALSE(store->HasKey("never written"));
  // A key holds one kind; reading the other kind gives the default.
  EXPECT_EQ(store->GetInt("changes kind", -7), -7);
  EXPECT_EQ(store->GetString("changes kind", ""), "now a text");
  EXPECT_EQ(store->GetString("max", "not a text"), "not a text");
}

TEST(SqliteStore, WritesReachTheFileOnFlushAndWithinASecondOfTicks) {
  TempDir dir;
  auto store = SqlitePrefBackend::Open(dir.Path());
  store->SetInt("coins", 1);
  // Still absent on disk: SetInt alone only holds the value in the store.
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), -1);
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), 1);

  store->SetInt("coins", 2);
  store->Tick();  // less than a second since the flush: still pending
  EXPECT_TRUE(store->HasPendingWrites());
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  store->Tick();
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_EQ(CommittedInt(dir.Path(), "coins"), 2);
}

// Fills a store with enough rows to span several pages, then closes it cleanly.
void MakeStoreWithRows(const std::string& dir, int coins) {
  auto store = SqlitePrefBackend::Open(dir);
  // 2000 values of 40 bytes make 80,000 bytes, well over the four 4096-byte blocks DamagePages
  // asks for.
  for (int i = 0; i < 2000; ++i) store->SetString("Dish_Level" + std::to_string(i), std::string(40, 'x'));
  store->SetInt("coins", coins);
  ASSERT_TRUE(store->Close());
}

// Overwrites bytes 4096 to 12287, the second and third block. The first block, with SQLite's file
// header, stays whole, so the file still looks like a database and the damage lies deeper.
void DamagePages(const std::string& path) {
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 4u * 4096);
  for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  WriteFile(path, bytes);
}

TEST(SqliteStore, DamagedFileIsMovedAsideAndTheGameStartsFromTheBackupOrFresh) {
  enum class Damage { NotADatabase, BrokenPages, BrokenPagesAndBackup };
  struct Case {
    const char* name;
    Damage damage;
    int32_t expectedCoins;  // -1: a fresh store
  };
  const Case cases[] = {
      {"text file, no backup", Damage::NotADatabase, -1},
      {"broken pages, sound backup", Damage::BrokenPages, 77},
      {"broken pages and broken backup", Damage::BrokenPagesAndBackup, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string main = dir / SqlitePrefBackend::kFileName;
    if (c.damage == Damage::NotADatabase) {
      WriteFile(main, std::string(8192, 'z'));
    } else {
      MakeStoreWithRows(dir.Path(), 77);
      ASSERT_TRUE(fs::exists(dir / SqlitePrefBackend::kBackupName));
      DamagePages(main);
      if (c.damage == Damage::BrokenPagesAndBackup) DamagePages(dir / SqlitePrefBackend::kBackupName);
    }
    // Taken before Open, which moves the file aside.
    const std::string damagedBytes = ReadFile(main);

    LogCapture log;
    auto store = SqlitePrefBackend::Open(dir.Path());
    ASSERT_TRUE(store->IsAttached());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
    EXPECT_EQ(store->GetInt("coins", -1), c.expectedCoins);

    // The damaged file is kept, unchanged, under a timestamped name.
    auto aside = FilesStartingWith(dir.Path(), std::string(SqlitePrefBackend::kFileName) + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damagedBytes);

    // And the new store works.
    store->SetInt("coins", 5);
    EXPECT_TRUE(store->Flush());
    store.reset();
    EXPECT_EQ(CommittedInt(dir.Path(), "coins"), 5);
  }
}

TEST(SqliteStore, KilledWriterLeavesAnIntactStoreWithTheLastFlushedValueOrNewer) {
  TempDir dir;
  // The fixed seed repeats the delays, though where a kill lands still depends on scheduling.
  std::mt19937 rng(20260101);
  int lastFlushed = 0;
  for (int round = 0; round < 200; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      auto store = SqlitePrefBackend::Open(dir.Path());
      int n = store->GetInt("counter", 0);
      for (;;) {
        ++n;
        // Two keys written together: a crash must never leave one without the other.
        store->SetInt("counter", n);
        // The length changes with n, and the text can be rebuilt from the counter alone: 3005
        // gives "3005" and five dots. A counter and text from different commits therefore show up
        // below.
        store->SetString("counter text", std::to_string(n) + std::string(n % 3000, '.'));
        // A number enters the pipe only after its flush succeeded, so whatever the parent reads
        // was committed.
        if (store->Flush() && write(fds[1], &n, sizeof n) != sizeof n) _exit(3);
        store->Tick();
      }
    }
    // The parent must drop its own write end, or the read loop below would never see the end of
    // the pipe and would hang.
    close(fds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    int n = 0;
    while (read(fds[0], &n, sizeof n) == sizeof n) lastFlushed = n;
    close(fds[0]);

    LogCapture log;
    auto store = SqlitePrefBackend::Open(dir.Path());
    ASSERT_TRUE(store->IsAttached());
    ASSERT_EQ(log.Count(LogLevel::Error), 0) << "round " << round;
    if (!store->HasKey("counter")) {
      // Killed before its first commit: nothing was written, and nothing half-written.
      ASSERT_EQ(lastFlushed, 0) << "round " << round;
      ASSERT_FALSE(store->HasKey("counter text")) << "round " << round;
      continue;
    }
    const int stored = store->GetInt("counter", 0);
    // The stored value may be newer than the last one reported, as the kill can land between the
    // flush and the write to the pipe.
    ASSERT_GE(stored, lastFlushed) << "round " << round;
    const std::string text = store->GetString("counter text", "");
    ASSERT_EQ(text, std::to_string(stored) + std::string(stored % 3000, '.')) << "round " << round;
    // The next child continues from this value, so progress may never go backwards across rounds.
    lastFlushed = stored;
  }
  EXPECT_GT(lastFlushed, 200);  // the writers did get work done between kills
  EXPECT_TRUE(FilesStartingWith(dir.Path(), std::string(SqlitePrefBackend::kFileName) + ".damaged-").empty());
}

// Drops to an unprivileged user when running as root, so folder permissions apply.
bool DropPrivileges() {
  if (geteuid() != 0) return true;
  // The group goes first: once the user is no longer root, the process may not change its group.
  return setgid(65534) == 0 && setuid(65534) == 0;
}

TEST(SqliteStore, ReadOnlyFolderKeepsProgressAndALaterFlushSucceeds) {
  TempDir tmp;
  const std::string dir = tmp / "data";
  {
    auto store = SqlitePrefBackend::Open(dir);
    store->SetInt("coins", 7);
    store->SetString("name", "kept");
    ASSERT_TRUE(store->Close());
  }
  // Root ignores permission bits, so the child will switch users. It must own the folder to read
  // it and to chmod it back later.
  if (geteuid() == 0) {
    for (auto& e : fs::recursive_directory_iterator(tmp.Path()))
      ASSERT_EQ(chown(e.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(chown(tmp.Path().c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);

  // Each step has its own exit code, so a failure names the step; 99 means the user switch was
  // refused and skips the test.
  int code = RunInChild([&] {
    if (!DropPrivileges()) return 99;
    LogCapture log;
    auto store = SqlitePrefBackend::Open(dir);
    if (store->IsAttached()) return 21;             // the folder is not writable
    if (store->GetInt("coins", 0) != 7) return 22;  // but the progress is read
    store->SetInt("coins", 42);
    if (store->Flush()) return 23;
    if (!log.Contains(LogLevel::Error, "preference store")) return 24;
    if (store->GetInt("coins", 0) != 42) return 25;
    if (chmod(dir.c_str(), 0755) != 0) return 26;
    // The store that opened unattached must now write the 42 it held, without being reopened.
    if (!store->Flush()) return 27;
    return 0;
  });
  if (code == 99) GTEST_SKIP() << "running as root without the right to switch users";
  ASSERT_EQ(code, 0);
  auto store = SqlitePrefBackend::Open(dir);
  EXPECT_EQ(store->GetInt("coins", 0), 42);
  // Saved before the folder was locked: the late flush must add to the old file, not replace it.
  EXPECT_EQ(store->GetString("name", ""), "kept");
}

TEST(SqliteStore, FlushFailingOnAFullDiskKeepsValuesAndRetries) {
  TempDir dir;
  const std::string big(2 << 20, 'b');
  int code = RunInChild([&] {
    // Growing a file past the limit raises this signal, which kills the process by default.
    // Ignored, it lets the write fail with an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    LogCapture log;
    auto store = SqlitePrefBackend::Open(dir.Path());
    store->SetInt("coins", 1);
    if (!store->Flush()) return 30;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so the child can raise it again without special rights.
    small.rlim_cur = 1 << 20;  // files may not grow past 1 MB: the 2 MB value cannot be written
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 31;
    store->SetInt("coins", 2);
    store->SetString("big", big);
    if (store->Flush()) return 32;
    if (store->Flush()) return 33;  // still full: the retry fails too
    // Both values must still be readable after two failed flushes, though neither has reached the
    // file.
    if (store->GetString("big", "") != big || store->GetInt("coins", 0) != 2) return 34;
    if (!log.Contains(LogLevel::Error, "saving failed")) return 35;
    if (store->Problem().empty()) return 38;  // what the player is told
    if (setrlimit(RLIMIT_FSIZE, &old) != 0) return 36;
    if (!store->Flush()) return 37;
    if (!store->Problem().empty()) return 39;
    return 0;
  });
  ASSERT_EQ(code, 0);
  auto store = SqlitePrefBackend::Open(dir.Path());
  EXPECT_EQ(store->GetInt("coins", 0), 2);
  EXPECT_EQ(store->GetString("big", "").size(), big.size());
}

}  // namespace
