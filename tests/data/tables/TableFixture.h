#pragma once
// A scratch assets folder for table tests: tables are written into it as the game's
// JSON files, and every process-wide piece the catalogues touch starts fresh.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/tables/PathTool.h"
#include "data/tables/TableJson.h"
#include "engine/base/Assets.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"

class ScratchAssets {
 public:
  ScratchAssets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ic-tables-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    previousRoot_ = eng::Assets::Root();
    eng::Assets::SetRoot(root_.string());
  }
  ~ScratchAssets() {
    eng::Assets::SetRoot(previousRoot_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  // Writes text to <root>/<relative>, creating folders.
  void WriteText(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  // Writes rows as the table at <root>/<path>.json.
  template <class T>
  void Write(const std::string& path, const std::vector<T>& rows) const {
    WriteText(path + ".json", TableToJson(rows));
  }
  void Remove(const std::string& relative) const { std::filesystem::remove(root_ / relative); }

 private:
  std::filesystem::path root_;
  std::string previousRoot_;
};
