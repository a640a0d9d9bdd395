/*
 * Works out where the data folder lies and creates it on request. Resolve only builds a path;
 * Ensure is the step that touches the disk.
 */
#include "engine/store/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {
constexpr const char* kAppFolder = "idle-canteen";

std::string HomeDir() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset.
  if (home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}
}  // namespace

std::string DataDir::Home() { return HomeDir(); }

std::string DataDir::Resolve(const std::string& overrideDir) {
  if (!overrideDir.empty()) return overrideDir;
  // The XDG rules say a relative value is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // "/data" gives "/data/idle-canteen"; an unset, empty or relative value falls through to the
  // home folder.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + kAppFolder;
  return HomeDir() + "/.local/share/" + kAppFolder;
}

bool DataDir::Ensure(const std::string& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  // Without an error code the path exists but is something other than a folder.
  if (error) *error = ec ? ec.message() : "not a directory";
  return false;
}

}  // namespace eng
