#include "engine/base/Assets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {
std::string& RootSlot() {
  static std::string root;
  return root;
}

std::string DefaultRoot() {
  namespace fs = std::filesystem;
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) {
    buf[n] = '\0';
    const fs::path dir = fs::path(buf).parent_path();
    // Beside the program in a build (build/bin/assets); below the prefix once installed.
    for (const fs::path& candidate : {dir / "assets", dir.parent_path() / "share" / "idle-canteen" / "assets"})
      if (fs::is_directory(candidate)) return candidate.string();
  }
  return "assets";
}
}  // namespace

const std::string& Assets::Root() {
  std::string& root = RootSlot();
  if (root.empty()) root = DefaultRoot();
  return root;
}

void Assets::SetRoot(const std::string& dir) { RootSlot() = dir; }

std::string Assets::Path(const std::string& relative) { return Root() + "/" + relative; }

bool Assets::ReadText(const std::string& relative, std::string& out) {
  std::ifstream in(Path(relative), std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace eng
