/*
 * Offers save files for export and import on top of SaveTransfer, which builds and checks their
 * contents. ExportNow writes into a folder such as ExportFolder finds, and List reads the same
 * kind of file back for display. An import takes two steps: QueueImport checks the chosen file and
 * copies it into the save folder, and ApplyPending replaces the save with that copy before the
 * store is opened. The save folder and the result of the last apply are kept in two file-level
 * variables behind small accessors.
 */
#include "sim/stats/SaveFiles.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/profile/PlayerInfo.h"
#include "engine/base/Log.h"
#include "engine/store/DataDir.h"
#include "engine/store/SaveLock.h"
#include "sim/stats/SaveTransfer.h"

namespace SaveFiles {
namespace {

namespace fs = std::filesystem;

// A save file is a few hundred keys; anything far larger is not one.
constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;

// Empty until SetSaveFolder runs; ExportFolder then has no last resort to fall back on.
std::string g_saveFolder;
Applied g_lastApplied;

bool IsFolder(const std::string& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir, ec);
}

// XDG_DOCUMENTS_DIR="$HOME/Documents" from the user-dirs file, with $HOME put in.
std::string UserDirsDocuments(const std::string& home) {
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string base = config && config[0] == '/' ? std::string(config) : home + "/.config";
  std::ifstream in(base + "/user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    // The size test keeps a lone quote mark, which is both front and back, from being cut as a
    // pair.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    if (value.empty() || value[0] != '/') return {};
    // A documents folder set to the home folder itself means "none" (xdg-user-dirs' way).
    const auto bare = [](const std::string& p) {
      // Normalising leaves a trailing slash, so "/home/u/" and "/home/u" match only after it is
      // stripped.
      std::string n = fs::path(p).lexically_normal().string();
      while (n.size() > 1 && n.back() == '/') n.pop_back();
      return n;
    };
    if (bare(value) == bare(home)) return {};
    return value;
  }
  return {};
}

bool ReadAll(const std::string& path, std::string& out) {
  std::error_code ec;
  // The size is asked first so that an oversized file is refused before its contents are loaded.
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxFileSize) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

eng::DateTime FileTime(const fs::path& p) {
  std::error_code ec;
  const auto t = fs::last_write_time(p, ec);
  // With MinValue the file sorts last, unless its own export time replaces it.
  if (ec) return eng::DateTime::MinValue();
  const auto sys = std::chrono::file_clock::to_sys(t);
  const std::time_t tt = std::chrono::system_clock::to_time_t(sys);
  std::tm local{};
  localtime_r(&tt, &local);
  return eng::DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec);
}

// Writes `text` to `path` whole or not at all.
bool WriteWhole(const fs::path& path, const std::string& text, std::string& error) {
  // The partial file sits in the same folder, so the rename replaces the target in one step and a
  // reader sees either the old text or the new. The inner block closes the stream before the
  // rename.
  const fs::path partial = path.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      std::error_code ec;
      fs::remove(partial, ec);
      return error = "cannot write " + path.string(), false;
    }
  }
  std::error_code ec;
  fs::rename(partial, path, ec);
  if (ec) {
    // The message is taken now because the removal below overwrites ec.
    const std::string why = ec.message();
    fs::remove(partial, ec);
    return error = "cannot write " + path.string() + ": " + why, false;
  }
  return true;
}

}  // namespace

void SetSaveFolder(const std::string& dir) {
  // Kept whole, so the paths the player is shown are full paths.
  std::error_code ec;
  // An empty folder stays empty, which IsFolder rejects later; if the full path cannot be formed,
  // dir is kept as given.
  const fs::path full = dir.empty() ? fs::path() : fs::absolute(dir, ec);
  g_saveFolder = ec ? dir : full.string();
}
const std::string& SaveFolder() { return g_saveFolder; }

std::string ExportFolder() {
  const char* xdg = std::getenv("XDG_DOCUMENTS_DIR");
  if (xdg && xdg[0] == '/' && IsFolder(xdg)) return xdg;
  const std::string home = eng::DataDir::Home();
  if (const std::string docs = UserDirsDocuments(home); IsFolder(docs)) return docs;
  if (IsFolder(home + "/Documents")) return home + "/Documents";
  if (IsFolder(g_saveFolder)) return g_saveFolder;
  return {};
}

bool ExportNow(const std::string& folder, const std::string& gameVersion, std::string& path, std::string& error) {
  if (!IsFolder(folder)) return error = "there is no folder to write the save file in", false;
  const std::string stamp = eng::DateTime::Now().ToString("yyyy-MM-dd-HHmmss");
  fs::path target = fs::path(folder) / (std::string(kPrefix) + "-" + stamp + ".json");
  std::error_code ec;
  // A second export within the same second gets "-2" before the extension, a third "-3".
  for (int n = 2; fs::exists(target, ec) && n < 100; ++n)
    target = fs::path(folder) / (std::string(kPrefix) + "-" + stamp + "-" + std::to_string(n) + ".json");
  if (!SaveTransfer::ExportFile(target.string(), gameVersion, error)) return false;
  path = target.string();
  eng::Log::Info("save exported to " + path);
  return true;
}

std::vector<Found> List(const std::string& folder, const std::string& gameVersion) {
  std::vector<Found> found;
  std::error_code ec;
  if (!IsFolder(folder)) return found;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(kPrefix, 0) != 0 || e.path().extension() != ".json" || !e.is_regular_file(ec)) continue;
    Found f;
    f.path = e.path().string();
    f.name = name;
    f.when = FileTime(e.path());
    std::string text;
    if (!ReadAll(f.path, text)) {
      f.problem = "the file cannot be read";
      found.push_back(std::move(f));
      continue;
    }
    f.good = SaveTransfer::Check(text, gameVersion, f.problem);
    f.coins = PlayerInfo::kStartCoin;  // what a save that never stored its coins has
    // Parsed without exceptions: broken text gives a value that is not an object, and the defaults
    // stay. Coins and level are read even when Check refused the file, so the list can still show
    // them.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_object()) {
      // The time stored in the file outlives copying, which may change the file's own time.
      if (const auto it = file.find("exported"); it != file.end() && it->is_string())
        if (const std::optional<eng::DateTime> t = eng::DateTime::Parse(it->get<std::string>())) f.when = *t;
      if (const auto keys = file.find("keys"); keys != file.end() && keys->is_object()) {
        if (const auto c = keys->find("G_Coin_Index"); c != keys->end() && c->is_object()) {
          const nlohmann::json& v = c->value("value", nlohmann::json());
          // Coins are stored as decimal text; strtoll gives 0 for text that does not start with a
          // number.
          if (v.is_string()) f.coins = std::strtoll(v.get<std::string>().c_str(), nullptr, 10);
        }
        if (const auto l = keys->find("Restaurant"); l != keys->end() && l->is_object()) {
          const nlohmann::json& v = l->value("value", nlohmann::json());
          // The stored level counts from 0, so a value of 4 is shown as 5.
          if (v.is_number_integer()) f.level = static_cast<int>(v.get<int64_t>()) + 1;
        }
        if (f.level == 0) f.level = 1;  // a save without the key is on the first level
      }
    }
    found.push_back(std::move(f));
  }
  // Equal times are ordered by name, descending, so the list does not depend on the order the
  // directory returns.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.when != b.when ? a.when > b.when : a.name > b.name;
  });
  return found;
}

bool QueueImport(const std::string& saveDir, const std::string& file, const std::string& gameVersion,
                 std::string& error) {
  if (saveDir.empty()) return error = "this run keeps its progress in memory, so there is no save to replace", false;
  std::string text;
  if (!ReadAll(file, text)) return error = "cannot read " + file, false;
  if (!SaveTransfer::Check(text, gameVersion, error)) return false;
  // The pending file is a copy, so the chosen file may be moved or deleted afterwards; queueing
  // another import replaces it.
  if (!WriteWhole(fs::path(saveDir) / kPendingName, text, error)) return false;
  eng::Log::Info("save import of " + file + " waits for the next start");
  return true;
}

bool HasPending(const std::string& saveDir) {
  std::error_code ec;
  return !saveDir.empty() && fs::exists(fs::path(saveDir) / kPendingName, ec);
}

Applied ApplyPending(const std::string& saveDir, const std::string& gameVersion) {
  Applied a;
  if (!HasPending(saveDir)) return a;
  {
    // Another copy runs on this save: it is not ours to change now.
    eng::SaveLock::Result held{};
    std::string lockError;
    // The probe lock ends with this block, because ImportFile acquires the lock on this folder
    // itself. Returning here leaves tried false, and the file waits for a later start.
    const std::unique_ptr<eng::SaveLock> probe = eng::SaveLock::Acquire(saveDir, held, lockError);
    if (held == eng::SaveLock::Result::Busy) return a;
  }
  a.tried = true;
  std::error_code full;
  const fs::path dir = fs::absolute(saveDir, full);  // the backup's path is shown to the player whole
  const fs::path pending = (full ? fs::path(saveDir) : dir) / kPendingName;
  a.ok = SaveTransfer::ImportFile((full ? fs::path(saveDir) : dir).string(), pending.string(), gameVersion, a.error,
                                  &a.keptAs);
  std::error_code ec;
  // Removed after success and failure alike, or a refused file would be tried again at every
  // start.
  fs::remove(pending, ec);
  if (a.ok)
    eng::Log::Info("imported the waiting save" + (a.keptAs.empty() ? std::string() : "; the previous one is kept as " + a.keptAs));
  else
    eng::Log::Error("the waiting save was not imported: " + a.error);
  return a;
}

void SetLastApplied(const Applied& applied) { g_lastApplied = applied; }
const Applied& LastApplied() { return g_lastApplied; }
void ClearLastApplied() { g_lastApplied = Applied{}; }

}  // namespace SaveFiles
