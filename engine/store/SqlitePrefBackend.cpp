/*
 * Serves preferences from a map in memory and writes changed keys to a SQLite file in batches.
 * Setters change the map and mark the key dirty; Tick, Flush, Checkpoint and Close lead to Commit,
 * which stores the dirty keys in one transaction. A failed commit drops the connection but keeps
 * the map and the dirty set, and the next attempt attaches again without losing unsaved values.
 * Attach also deals with a missing, empty or damaged file, using the backup that MakeBackup
 * refreshes at checkpoints and on closing.
 */
#include "engine/store/SqlitePrefBackend.h"

#include <algorithm>

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/store/DataDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
// The least gap between commits that Tick starts. It is measured from the last attempt, failed or
// not, so an unusable folder is not retried every frame.
constexpr auto kCommitInterval = std::chrono::seconds(1);

bool Exec(sqlite3* db, const char* sql, std::string* error = nullptr) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && error) *error = msg ? msg : sqlite3_errstr(rc);
  // The message is SQLite's allocation and must go back through sqlite3_free, which accepts null.
  sqlite3_free(msg);
  return rc == SQLITE_OK;
}

// The low byte is the primary code and extended codes add detail above it: SQLITE_CORRUPT_INDEX is
// 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT; }

// Runs `pragma` (integrity_check or quick_check) and gives its first row; the SQLite
// result code of preparing or stepping it otherwise.
int Check(sqlite3* db, const char* pragma, std::string& result) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      result = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return rc;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// A "file:" URI for `path` with the characters URIs reserve escaped.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : path) {
    // Unescaped, a '?' in a folder name would start the query and a '#' would end the path. "50%"
    // becomes "50%25".
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?" + query;
}

void CloseDb(sqlite3*& db) {
  sqlite3_close_v2(db);
  db = nullptr;
}

}  // namespace

// Gives a store even when no file can be read: it then starts without values, keeps changes in
// memory, and each commit tries to attach again.
std::unique_ptr<SqlitePrefBackend> SqlitePrefBackend::Open(const std::string& dataDir) {
  auto store = std::make_unique<SqlitePrefBackend>(Token{}, dataDir);
  if (!store->Attach()) store->LoadReadOnly();
  return store;
}

SqlitePrefBackend::SqlitePrefBackend(Token, std::string dataDir)
    : dir_(std::move(dataDir)),
      path_((fs::path(dir_) / kFileName).string()),
      backupPath_((fs::path(dir_) / kBackupName).string()) {}

SqlitePrefBackend::~SqlitePrefBackend() {
  // After a successful Close both tests are false and nothing runs twice. Unsaved keys without a
  // connection still get one last attempt.
  if (db_ || !dirty_.empty()) Close();
}

std::vector<PrefEntry> SqlitePrefBackend::Entries() const {
  std::vector<PrefEntry> out;
  for (const auto& [key, value] : values_) out.push_back({key, value});
  std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

bool SqlitePrefBackend::HasKey(const std::string& key) const { return values_.count(key) != 0; }

int32_t SqlitePrefBackend::GetInt(const std::string& key, int32_t defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A key holding a string gives the default and keeps its string.
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return defaultValue;
}

std::string SqlitePrefBackend::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void SqlitePrefBackend::SetInt(const std::string& key, int32_t value) {
  values_[key] = value;
  MarkDirty(key);
}

void SqlitePrefBackend::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  MarkDirty(key);
}

// Only the key is noted, so ten writes to it between commits cost one row, with the value the map
// holds at commit time.
void SqlitePrefBackend::MarkDirty(const std::string& key) {
  if (dirty_.empty()) dirty_.reserve(64);
  dirty_.insert(key);
}

bool SqlitePrefBackend::Flush() { return Commit(); }

void SqlitePrefBackend::Tick() {
  const auto now = std::chrono::steady_clock::now();
  // A due checkpoint goes first, since it commits the pending writes itself.
  if (db_ && now - lastCheckpoint_ >= checkpointInterval_) {
    Checkpoint();
    return;
  }
  if (dirty_.empty()) return;
  if (now - lastAttempt_ < kCommitInterval) return;
  Commit();
}

void SqlitePrefBackend::DiscardPending() {
  if (dirty_.empty()) return;
  // Both are emptied before reading again, because LoadRows only adds or overwrites: a key written
  // but never committed would otherwise survive the discard.
  dirty_.clear();
  values_.clear();
  if (db_) {
    LoadRows(db_, /*keepDirty=*/false);
  } else {
    // LoadReadOnly returns at once while this flag is set.
    loaded_ = false;
    LoadReadOnly();
  }
}

bool SqlitePrefBackend::Checkpoint() {
  // Stamped before the commit, so a failed checkpoint also waits a full interval before Tick tries
  // another.
  lastCheckpoint_ = std::chrono::steady_clock::now();
  if (!Commit()) return false;
  // Nothing was committed since the last one, so the journal and the backup need no work.
  if (!committedSinceCheckpoint_) return true;
  std::string error;
  // Folds the write-ahead journal into the main file and cuts it to zero length. A failure is only
  // logged, as the commit already stands in the journal.
  if (!Exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)", &error))
    Log::Warning("preference store: cannot fold the journal into " + Quoted(path_) + ": " + error);
  MakeBackup();
  committedSinceCheckpoint_ = false;
  return true;
}

bool SqlitePrefBackend::Close() {
  // The order matters: the backup reads through the open connection, so it comes after the commit
  // and before Detach. The result speaks for the commit alone.
  bool ok = Commit();
  if (ok && db_) MakeBackup();
  Detach();
  return ok;
}

// Opens the store and merges its rows into memory, both at the start and whenever Commit finds no
// connection. While failing_ is set, a further failure updates problem_ without repeating the log
// line.
bool SqlitePrefBackend::Attach() {
  lastAttempt_ = std::chrono::steady_clock::now();
  std::string error;
  std::error_code ec;
  if (!DataDir::Ensure(dir_, &error)) {
    if (!failing_) Log::Error("preference store: cannot use the folder " + Quoted(dir_) + ": " + error);
    problem_ = "the folder " + Quoted(dir_) + ": " + error;
    failing_ = true;
    return false;
  }
  // Must come before OpenMain, which creates a missing file; after that a lost store would look
  // like a new one.
  if (!loaded_) RestoreMissingOrEmpty();
  std::string reason;
  OpenResult result = OpenMain(reason);
  // A damaged file is moved aside and the open is tried once more, on the restored backup or on a
  // fresh file. A second failure of any kind ends in the branch below, so this cannot loop.
  if (result == OpenResult::Damaged) {
    if (!MoveAside(reason)) return false;
    const bool restored = RestoreBackup();
    Log::Error(restored ? "preference store: starting from the backup copy " + Quoted(backupPath_)
                        : std::string("preference store: starting from a fresh store"));
    // The backup exists but could not be used. The flag makes MakeBackup set it aside instead of
    // replacing it.
    if (!restored && fs::exists(backupPath_, ec)) keepOldBackup_ = true;
    result = OpenMain(reason);
  }
  if (result != OpenResult::Ok) {
    if (!failing_) Log::Error("preference store: cannot open " + Quoted(path_) + ": " + reason);
    problem_ = reason;
    failing_ = true;
    return false;
  }
  // Unsaved values win over rows: with 5 in the file and 9 set while it was out of reach, 9 stays
  // and the next commit stores it.
  LoadRows(db_, /*keepDirty=*/true);
  loaded_ = true;
  lastCheckpoint_ = lastAttempt_;
  return true;
}

void SqlitePrefBackend::RestoreMissingOrEmpty() {
  std::error_code ec;
  const bool exists = fs::exists(path_, ec);
  // SQLite takes a file of zero bytes for a valid empty database, so the integrity check would not
  // notice this loss.
  const bool empty = exists && fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec;
  if (exists && !empty) return;
  // With no backup either, this is simply a new folder, and OpenMain creates the store.
  if (!fs::exists(backupPath_, ec)) return;
  const std::string what = exists ? "is empty" : "is missing";
  // Journal files left without their main file belong to a store that is gone.
  const std::string stamp = DateTime::Now().ToString("yyyyMMdd-HHmmss");
  if (empty) fs::rename(path_, path_ + ".empty-" + stamp, ec);
  if (fs::exists(path_ + "-wal", ec)) fs::rename(path_ + "-wal", path_ + ".orphan-" + stamp + "-wal", ec);
  // The -shm file is only an index into the journal, which SQLite rebuilds, so it is deleted and
  // not kept.
  fs::remove(path_ + "-shm", ec);
  if (RestoreBackup()) {
    Log::Error("preference store: " + Quoted(path_) + " " + what + "; starting from the backup copy " +
               Quoted(backupPath_));
  } else {
    Log::Error("preference store: " + Quoted(path_) + " " + what +
               " and the backup copy cannot be used; starting from a fresh store");
    keepOldBackup_ = true;
  }
}

// Sets db_ only after every step has passed, so the other methods never see a half-prepared
// connection. Damaged makes Attach move the file away, so only a failed integrity check yields it;
// a locked or read-only file is Unavailable and stays where it is.
SqlitePrefBackend::OpenResult SqlitePrefBackend::OpenMain(std::string& reason) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails; it carries the message and still
    // has to be closed.
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    CloseDb(db);
    return OpenResult::Unavailable;
  }
  // Waits up to 200 ms for another connection's lock before a statement gives up as busy.
  sqlite3_busy_timeout(db, 200);
  std::string check;
  // Opening reads little or nothing of the file, so a file that is no database shows up here. The
  // argument 1 stops the check at the first problem.
  rc = Check(db, "PRAGMA integrity_check(1)", check);
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db);
    CloseDb(db);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
  }
  if (check != "ok") {
    reason = "integrity check failed: " + check;
    CloseDb(db);
    return OpenResult::Damaged;
  }
  // SQLite may fall back to read-only access although writing was asked for. Found here, it does
  // not have to wait for the first commit to fail.
  if (sqlite3_db_readonly(db, "main") == 1) {
    reason = "the file is read-only";
    CloseDb(db);
    return OpenResult::Unavailable;
  }
  std::string mode;
  rc = Check(db, "PRAGMA journal_mode=WAL", mode);
  if (rc != SQLITE_OK || mode != "wal") {
    reason = rc != SQLITE_OK ? sqlite3_errmsg(db) : "cannot switch to the WAL journal";
    CloseDb(db);
    return OpenResult::Unavailable;
  }
  // FULL syncs the journal at each commit. The value column has no declared type, so ints and
  // texts keep the kind they were bound with, which LoadRows relies on.
  if (!Exec(db, "PRAGMA synchronous=FULL", &reason) ||
      !Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
            &reason) ||
      sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1,
                         SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK) {
    if (reason.empty()) reason = sqlite3_errmsg(db);
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    CloseDb(db);
    return OpenResult::Unavailable;
  }
  db_ = db;
  return OpenResult::Ok;
}

bool SqlitePrefBackend::MoveAside(const std::string& reason) {
  std::string stamp = DateTime::Now().ToString("yyyyMMdd-HHmmss");
  std::string aside = path_ + ".damaged-" + stamp;
  std::error_code ec;
  // A second damaged file within the same second gets "-2" after the stamp, then "-3", so an
  // earlier one is not overwritten.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
  fs::rename(path_, aside, ec);
  // The file is still in place, so Attach must stop here and not restore over it.
  if (ec) {
    if (!failing_) {
      Log::Error("preference store: " + Quoted(path_) + " is damaged (" + reason +
                 ") and cannot be moved aside: " + ec.message());
    }
    problem_ = "the damaged file cannot be moved aside: " + ec.message();
    failing_ = true;
    return false;
  }
  // The journal files belong to the damaged file; a fresh file must not pick them up.
  if (fs::exists(path_ + "-wal", ec)) fs::rename(path_ + "-wal", aside + "-wal", ec);
  fs::remove(path_ + "-shm", ec);
  Log::Error("preference store: " + Quoted(path_) + " is damaged (" + reason + "); moved aside to " +
             Quoted(aside));
  return true;
}

// Checks the backup through a read-only connection before copying it over the main path. False
// means the caller starts from a fresh store.
bool SqlitePrefBackend::RestoreBackup() {
  std::error_code ec;
  if (!fs::exists(backupPath_, ec)) return false;
  sqlite3* db = nullptr;
  std::string check;
  int rc = sqlite3_open_v2(backupPath_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  if (rc == SQLITE_OK) rc = Check(db, "PRAGMA integrity_check(1)", check);
  CloseDb(db);
  if (rc != SQLITE_OK || check != "ok") {
    Log::Error("preference store: the backup copy " + Quoted(backupPath_) + " is damaged too");
    return false;
  }
  fs::copy_file(backupPath_, path_, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    Log::Error("preference store: cannot restore the backup copy: " + ec.message());
    // Removes a partial copy, so that OpenMain creates a fresh file and does not find a broken
    // one.
    fs::remove(path_, ec);
    return false;
  }
  return true;
}

void SqlitePrefBackend::LoadReadOnly() {
  // The folder may be read-only while holding the player's progress: read it without
  // touching anything, so the game starts from it and later writes do not overwrite it
  // with defaults. When the file itself cannot be read, the backup copy serves.
  if (loaded_) return;
  if (LoadReadOnlyFrom(path_) || LoadReadOnlyFrom(backupPath_)) {
    Log::Warning("preference store: read " + Quoted(loaded_ ? path_ : backupPath_) +
                 " without write access; changes stay in memory");
  }
}

bool SqlitePrefBackend::LoadReadOnlyFrom(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return false;
  sqlite3* db = nullptr;
  // immutable=1 tells SQLite the file will not change, so it takes no locks and creates no journal
  // files, which a read-only folder would refuse.
  std::string uri = FileUri(path, "immutable=1");
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    std::string check;
    if (Check(db, "PRAGMA quick_check(1)", check) == SQLITE_OK && check == "ok") {
      LoadRows(db, /*keepDirty=*/true);
      // Stays false when the backup was read, so a later Attach can still restore a missing or
      // empty main file. LoadReadOnly also uses it to name the file it read.
      if (path == path_) loaded_ = true;
      CloseDb(db);
      return true;
    }
  }
  CloseDb(db);
  return false;
}

// Adds or overwrites entries and removes none. With keepDirty, keys that wait for a commit keep
// their value in memory.
void SqlitePrefBackend::LoadRows(sqlite3* db, bool keepDirty) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return;
  }
  while (sqlite3_step(st) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (!k) continue;
    // The length comes from SQLite and not from a terminating zero, so a key containing a zero
    // byte keeps its full length.
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    if (keepDirty && dirty_.count(key)) continue;
    switch (sqlite3_column_type(st, 1)) {
      case SQLITE_INTEGER: {
        sqlite3_int64 v = sqlite3_column_int64(st, 1);
        // Read as 64 bits and tested, since a plain 32-bit read would cut the value: 4294967297
        // would come back as 1.
        if (v < INT32_MIN || v > INT32_MAX) {
          Log::Warning("preference store: value of \"" + key + "\" is out of range; ignored");
          continue;
        }
        values_[key] = static_cast<int32_t>(v);
        break;
      }
      case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        values_[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, 1)));
        break;
      }
      default:
        Log::Warning("preference store: value of \"" + key + "\" has an unknown kind; ignored");
        break;
    }
  }
  sqlite3_finalize(st);
}

bool SqlitePrefBackend::Commit() {
  lastAttempt_ = std::chrono::steady_clock::now();
  // Attach has already recorded the precise reason in problem_; CommitFailed keeps it in favour of
  // this general text.
  if (!db_ && !Attach()) return CommitFailed("the store file cannot be opened");
  if (dirty_.empty()) return CommitSucceeded();
  std::string error;
  // IMMEDIATE takes the write lock at the start, so a busy database fails here, before any row is
  // written.
  if (!Exec(db_, "BEGIN IMMEDIATE", &error)) return CommitFailed(error);
  for (const std::string& key : dirty_) {
    const Value& value = values_.at(key);
    // SQLITE_STATIC means SQLite keeps a pointer and no copy. That holds because dirty_ and
    // values_ do not change until the loop is over.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 2, *i);
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(upsert_);
    // A statement must be reset before it can be bound again for the next key.
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db_);
      Exec(db_, "ROLLBACK");
      return CommitFailed(error);
    }
  }
  // Drops the pointers into the keys before dirty_ is cleared.
  sqlite3_clear_bindings(upsert_);
  if (!Exec(db_, "COMMIT", &error)) {
    // Some failures of COMMIT leave the transaction open and others have already rolled it back;
    // autocommit is off only in the first case.
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return CommitFailed(error);
  }
  // Cleared only once COMMIT has succeeded; on each failure path above, the whole set stays for
  // the next attempt.
  dirty_.clear();
  committedSinceCheckpoint_ = true;
  return CommitSucceeded();
}

bool SqlitePrefBackend::CommitSucceeded() {
  // Logged once, at the end of a run of failures.
  if (failing_) Log::Info("preference store: saving works again");
  failing_ = false;
  return true;
}

bool SqlitePrefBackend::CommitFailed(const std::string& what) {
  if (!failing_) Log::Error("preference store: saving failed (" + what + "); values are kept in memory");
  // The first reason of a run of failures is kept, unless none was recorded.
  if (!failing_ || problem_.empty()) problem_ = what;
  failing_ = true;
  // A fresh connection on the next attempt, whatever state the failure left this one in.
  Detach();
  return false;
}

// Refreshes the backup from the open connection, so db_ must be set. Failures are only logged, and
// the caller's commit stands regardless.
void SqlitePrefBackend::MakeBackup() {
  std::string check;
  // Checked first, so that a main file gone bad does not replace a good backup.
  if (Check(db_, "PRAGMA quick_check(1)", check) != SQLITE_OK || check != "ok") {
    Log::Error("preference store: " + Quoted(path_) + " fails its check; the backup copy is kept as it was");
    return;
  }
  // Written beside the copy and renamed over it, so a crash here never costs the old copy.
  const std::string tmp = backupPath_ + ".tmp";
  std::error_code ec;
  if (keepOldBackup_) {
    const std::string kept = backupPath_ + ".kept-" + DateTime::Now().ToString("yyyyMMdd-HHmmss");
    fs::rename(backupPath_, kept, ec);
    if (ec) {
      // If the unusable copy cannot be set aside, no new backup is made, since the rename at the
      // end would destroy it. The flag stays set for the next call.
      Log::Warning("preference store: cannot keep the old backup copy aside; it stays as it was");
      return;
    }
    Log::Info("preference store: the old backup copy is kept as " + Quoted(kept));
    keepOldBackup_ = false;
  }
  // A leftover from an interrupted run would otherwise be opened as the target database.
  fs::remove(tmp, ec);
  sqlite3* dst = nullptr;
  bool ok =
      sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_backup* backup = sqlite3_backup_init(dst, "main", db_, "main");
    // -1 copies all pages in one step; SQLITE_DONE is the only result that means the copy is
    // complete.
    ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    // Finishing stands left of && because it must release the backup handle even after a failed
    // step.
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    // A self-contained file, readable without journal files.
    ok = ok && Exec(dst, "PRAGMA journal_mode=DELETE");
  }
  // Closed before the rename, so the file that takes the backup's name is finished.
  CloseDb(dst);
  if (ok) fs::rename(tmp, backupPath_, ec);
  if (!ok || ec) {
    Log::Warning("preference store: cannot refresh the backup copy " + Quoted(backupPath_));
    fs::remove(tmp, ec);
  }
}

// The statement goes before its connection, which could not close fully with it alive. Null
// members are fine, so a second call does no harm, and the null db_ left behind makes the next
// Commit attach again.
void SqlitePrefBackend::Detach() {
  sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (db_) CloseDb(db_);
}

}  // namespace eng
