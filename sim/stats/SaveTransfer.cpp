/*
 * Turns the store into a JSON save file, and a checked JSON file back into a store. ExportText
 * gathers the live entries with their types and a checksum, and ExportFile writes that text
 * through a partial file. Check holds the tests on incoming text, and ImportFile runs it before
 * touching the folder. ImportFile then takes the save lock, backs up the current database, builds
 * the new one in a scratch folder and moves it into place, so a failure before that move leaves
 * the current save in use.
 */
#include "sim/stats/SaveTransfer.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqlitePrefBackend.h"
#include "sim/stats/StoreProfile.h"

namespace SaveTransfer {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFormatName = "idle-canteen-save";

// FNV-1a over the compact dump of the keys: each byte is xored in, then multiplied, wrapping at 64
// bits. The JSON object keeps its keys sorted, so a parsed file gives the same bytes as the export
// whatever its indentation.
std::string Checksum(const nlohmann::json& keys) {
  uint64_t h = 14695981039346656037ull;
  for (const unsigned char c : keys.dump()) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return std::string("fnv1a64:") + hex;
}

std::string Stamp(const char* format) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, format, &local);
  return buf;
}

// "1.2.10" -> {1, 2, 10}; an empty list when it is not dotted numbers.
std::vector<long> VersionParts(const std::string& v) {
  std::vector<long> parts;
  std::stringstream in(v);
  std::string part;
  while (std::getline(in, part, '.')) {
    // Nine digits at most keeps stol in range even where long has 32 bits. An empty part, as in
    // "1..2", or a letter, as in "1.2b", rejects the whole version.
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos || part.size() > 9) return {};
    parts.push_back(std::stol(part));
  }
  return parts;
}

bool GoodKeyName(const std::string& key) {
  if (key.empty() || key.size() > 200) return false;
  // The unsigned type matters: the non-ASCII bytes of UTF-8 text are 0x80 or more and pass, while
  // as signed chars they would be negative and fail the first test.
  for (const unsigned char c : key)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

bool ReadAll(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return static_cast<bool>(in) || in.eof();
}

}  // namespace

std::string ExportText(const std::string& gameVersion) {
  nlohmann::json keys = nlohmann::json::object();
  for (const eng::PrefEntry& e : eng::Prefs::Backend().Entries()) {
    // The type is written beside the value so that an import can restore a number as an int and
    // digits held as text as a string.
    if (const auto* i = std::get_if<int32_t>(&e.value))
      keys[e.key] = {{"type", "int"}, {"value", *i}};
    else
      keys[e.key] = {{"type", "string"}, {"value", std::get<std::string>(e.value)}};
  }
  nlohmann::json file = {{"format", kFormatName},       {"version", kFormatVersion},
                         {"game", gameVersion},         {"exported", eng::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss")},
                         {"checksum", Checksum(keys)},  {"keys", keys}};
  return file.dump(1) + "\n";
}

bool ExportFile(const std::string& path, const std::string& gameVersion, std::string& error) {
  const std::string text = ExportText(gameVersion);
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      error = "cannot write " + path;
      std::error_code ec;
      fs::remove(partial, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(partial, path, ec);
  if (ec) {
    error = "cannot write " + path + ": " + ec.message();
    fs::remove(partial, ec);
    return false;
  }
  return true;
}

bool Check(const std::string& text, const std::string& gameVersion, std::string& error) {
  const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
  if (!file.is_object()) return error = "not a save file (not a JSON object)", false;
  if (file.value("format", std::string()) != kFormatName) return error = "not a save file of this game (\"format\" is not \"idle-canteen-save\")", false;
  // Version and game are tested ahead of the checksum, so a file of another format version or from
  // a newer game gets that reason and not a report of damage.
  const auto version = file.find("version");
  if (version == file.end() || !version->is_number_integer()) return error = "the file has no format version", false;
  if (version->get<int64_t>() != kFormatVersion)
    return error = "the file's format version is " + version->dump() + "; this game reads version " +
                   std::to_string(kFormatVersion),
           false;
  const auto game = file.find("game");
  if (game == file.end() || !game->is_string()) return error = "the file does not say which game version made it", false;
  const std::vector<long> theirs = VersionParts(game->get<std::string>()), ours = VersionParts(gameVersion);
  if (theirs.empty()) return error = "the game version in the file (" + game->dump() + ") is not a version number", false;
  // Compared part by part as numbers: 1.2.10 is newer than 1.2.9, and 1.2.0 counts as newer than
  // 1.2 because it is longer. A gameVersion that is not dotted numbers leaves ours empty and skips
  // the test.
  if (!ours.empty() && theirs > ours)
    return error = "the save was made by a newer game (" + game->get<std::string>() + ") than this one (" + gameVersion + ")",
           false;
  const auto keys = file.find("keys");
  if (keys == file.end() || !keys->is_object()) return error = "the file holds no \"keys\" object", false;
  if (file.value("checksum", std::string()) != Checksum(*keys))
    return error = "the checksum does not match: the file was changed or damaged after it was exported", false;
  for (const auto& [key, entry] : keys->items()) {
    if (!GoodKeyName(key)) return error = "the key name " + nlohmann::json(key).dump() + " is not a valid key", false;
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value"))
      return error = "key \"" + key + "\": needs a \"type\" and a \"value\"", false;
    // A type that is not text becomes empty and ends in the last branch, where the value found is
    // printed.
    const std::string type = entry["type"].is_string() ? entry["type"].get<std::string>() : "";
    const nlohmann::json& v = entry["value"];
    std::variant<int32_t, std::string> value;
    if (type == "int") {
      // The range is tested on 64 bits, before the cast; 2147483648 is refused.
      if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
          v.get<int64_t>() > std::numeric_limits<int32_t>::max())
        return error = "key \"" + key + "\": an int value must be a 32-bit whole number, not " + v.dump(), false;
      value = static_cast<int32_t>(v.get<int64_t>());
    } else if (type == "string") {
      if (!v.is_string()) return error = "key \"" + key + "\": a string value must be a text, not " + v.dump(), false;
      value = v.get<std::string>();
    } else {
      return error = "key \"" + key + "\": the type must be \"int\" or \"string\", not " + entry["type"].dump(), false;
    }
    const std::string needs = StoreProfile::CheckStored(key, value);
    if (!needs.empty()) return error = "key \"" + key + "\": the game stores it as " + needs, false;
  }
  return true;
}

bool ImportFile(const std::string& dataDir, const std::string& path, const std::string& gameVersion,
                std::string& error, std::string* keptAs) {
  std::string text;
  if (!ReadAll(path, text)) return error = "cannot read " + path, false;
  if (!Check(text, gameVersion, error)) return false;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  eng::SaveLock::Result held{};
  std::string lockError;
  // Held until the function returns, so the backup and the replacement run under one lock.
  const std::unique_ptr<eng::SaveLock> lock = eng::SaveLock::Acquire(dataDir, held, lockError);
  if (held == eng::SaveLock::Result::Busy) return error = "the game is running on this save (" + dataDir + "): quit it first", false;
  if (held == eng::SaveLock::Result::Unavailable) return error = "the save folder " + dataDir + " cannot be used: " + lockError, false;

  const fs::path dir(dataDir), current = dir / eng::SqlitePrefBackend::kFileName;
  // The current save, made whole (journal folded in), is kept beside the new one.
  if (fs::exists(current)) {
    {
      std::unique_ptr<eng::SqlitePrefBackend> store = eng::SqlitePrefBackend::Open(dataDir);
      if (!store->Checkpoint() || !store->Close()) return error = "the current save cannot be read to keep it: " + store->Problem(), false;
    }
    const fs::path kept = dir / ("prefs-before-import-" + Stamp("%Y%m%d-%H%M%S") + ".db");
    fs::copy_file(current, kept, fs::copy_options::overwrite_existing, ec);
    if (ec) return error = "cannot keep the current save as " + kept.string() + ": " + ec.message(), false;
    // Set as soon as the backup exists, so the caller learns its path even if a later step fails.
    if (keptAs) *keptAs = kept.string();
  }

  // The new save is written whole in a scratch folder and then moved over the old one.
  const fs::path scratch = dir / ".import";
  // Leftovers of an interrupted import would otherwise mix their keys into the new store.
  fs::remove_all(scratch, ec);
  fs::create_directories(scratch, ec);
  if (ec) return error = "cannot write in " + dataDir + ": " + ec.message(), false;
  {
    std::unique_ptr<eng::SqlitePrefBackend> store = eng::SqlitePrefBackend::Open(scratch.string());
    const nlohmann::json file = nlohmann::json::parse(text);
    for (const auto& [key, entry] : file["keys"].items()) {
      // Check has limited the types to int and string and the ints to 32 bits, so neither branch
      // needs a test of its own.
      if (entry["type"] == "int")
        store->SetInt(key, static_cast<int32_t>(entry["value"].get<int64_t>()));
      else
        store->SetString(key, entry["value"].get<std::string>());
    }
    if (!store->Checkpoint() || !store->Close()) {
      // The reason is copied before reset destroys the store, and the store goes before its folder
      // is removed.
      const std::string why = store->Problem();
      store.reset();
      fs::remove_all(scratch, ec);
      return error = "cannot write the imported save: " + why, false;
    }
  }
  // These belong to the old database; left in place, SQLite would find them beside the new file
  // under the same name.
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(current.string() + suffix, ec);
  // The scratch folder lies inside the save folder, so the move is a rename that replaces the old
  // database in one step.
  fs::rename(scratch / eng::SqlitePrefBackend::kFileName, current, ec);
  if (ec) {
    const std::string why = ec.message();
    fs::remove_all(scratch, ec);
    return error = "cannot replace the save: " + why, false;
  }
  fs::remove_all(scratch, ec);
  return true;
}

}  // namespace SaveTransfer
