#pragma once
// Where the game's assets live: tables, templates, sprite and sound recipes, fonts.
#include <string>

namespace eng {

class Assets {
 public:
  // The assets folder: the one set by SetRoot, else <executable dir>/assets
  // (build/bin/assets), else <prefix>/share/idle-canteen/assets for an installed
  // <prefix>/bin/idle-canteen, else ./assets.
  static const std::string& Root();
  static void SetRoot(const std::string& dir);
  // Root() + "/" + relative.
  static std::string Path(const std::string& relative);
  // Reads a whole file below the root; false when it cannot be read.
  static bool ReadText(const std::string& relative, std::string& out);
  // Reads a whole file at `path` in one go (no stream copies); false when it cannot be read.
  static bool ReadFile(const std::string& path, std::string& out);
};

}  // namespace eng
