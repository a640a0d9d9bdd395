#pragma once
// The preference store as one SQLite file (WAL journal) in the player's data folder.
//
// Reads come from an in-memory copy of every value, so a write is a map update. Writes
// since the last commit are kept pending and committed as one transaction (synchronous
// FULL) by Flush(), by Tick() at least once a second, and by Close(). A failed commit
// (disk full, read-only folder, folder missing) keeps the values in memory and the next
// Flush or Tick tries again, reopening the file if it could not be opened before.
//
// At open, a file that is not a database or fails its integrity check is moved aside
// under a timestamped name and an error is logged; the store then starts from the
// rolling backup copy when that copy is sound, else empty. A missing or empty file beside
// a sound backup is restored from the backup the same way, and a file that cannot be
// read at all is answered by reading the backup into memory. A store that had to start
// empty beside a backup it could not use never overwrites that backup: the old copy is
// kept aside under a timestamped name when the first new one is made.
//
// While playing, Tick() folds the write-ahead log into the main file and refreshes the
// backup copy at least once a minute; Checkpoint() does the same at once (the app calls
// it on every pause) and Close() on a clean quit.
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/store/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SqlitePrefBackend final : public PrefBackend {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* kFileName = "prefs.db";
  static constexpr const char* kBackupName = "prefs-backup.db";

  // Opens (creating when needed) the store in `dataDir`. Never fails: when the folder
  // or file cannot be used the store runs in memory and keeps trying at each flush.
  static std::unique_ptr<SqlitePrefBackend> Open(const std::string& dataDir);
  SqlitePrefBackend(Token, std::string dataDir);
  ~SqlitePrefBackend() override;
  SqlitePrefBackend(const SqlitePrefBackend&) = delete;
  SqlitePrefBackend& operator=(const SqlitePrefBackend&) = delete;

  bool HasKey(const std::string& key) const override;
  int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
  void SetInt(const std::string& key, int32_t value) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool Flush() override;
  std::vector<PrefEntry> Entries() const override;
  void Tick() override;
  // Commits, refreshes the backup copy when the file checks sound, and closes the file.
  // Writes after Close stay in memory until the next Flush reopens it.
  bool Close() override;
  // Commits, folds the write-ahead log into the main file and refreshes the backup copy.
  bool Checkpoint() override;
  std::string Problem() const override { return failing_ ? problem_ : std::string(); }
  void DiscardPending() override;

  // How often Tick() checkpoints (one minute; shorter in tests).
  void SetCheckpointInterval(std::chrono::milliseconds interval) { checkpointInterval_ = interval; }
  // Whether the database file is open (false while running in memory after a failure).
  bool IsAttached() const { return db_ != nullptr; }
  bool HasPendingWrites() const { return !dirty_.empty(); }
  const std::string& FilePath() const { return path_; }
  const std::string& BackupPath() const { return backupPath_; }

 private:
  enum class OpenResult { Ok, Damaged, Unavailable };

  bool Attach();
  OpenResult OpenMain(std::string& reason);
  bool MoveAside(const std::string& reason);
  bool RestoreBackup();
  void RestoreMissingOrEmpty();
  void LoadReadOnly();
  bool LoadReadOnlyFrom(const std::string& path);
  void LoadRows(sqlite3* db, bool keepDirty);
  bool Commit();
  bool CommitSucceeded();
  bool CommitFailed(const std::string& what);
  void MakeBackup();
  void Detach();
  void MarkDirty(const std::string& key);

  using Value = std::variant<int32_t, std::string>;
  std::string dir_;
  std::string path_;
  std::string backupPath_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::unordered_map<std::string, Value> values_;
  std::unordered_set<std::string> dirty_;
  std::chrono::steady_clock::time_point lastAttempt_;
  std::chrono::steady_clock::time_point lastCheckpoint_;
  std::chrono::milliseconds checkpointInterval_{60000};
  std::string problem_;   // why the last save failed
  bool failing_ = false;  // logs a failure once, not at every retry
  // The store started empty beside a backup copy it could not use: that copy is kept.
  bool keepOldBackup_ = false;
  bool committedSinceCheckpoint_ = true;  // the backup may be behind the file
  bool loaded_ = false;   // the file's values are in memory
};

}  // namespace eng
