#pragma once
// canteen-import: the authoring workbooks of a design folder to the JSON tables of an
// assets folder. Everything is read and checked in memory first; only then are files
// written, so a failed import leaves the assets as they were.
#include <map>
#include <string>

class TableImporter {
 public:
  // Table files by path below the assets folder ("Data/EN/Dish.json" -> text). Reads
  // Config-EN.xlsx, Config-VN.xlsx, Config-ZH.xlsx (one per folder of PathTool::kFolders),
  // Language.xlsx and AdLevel.xlsx in designDir. Every
  // table is also loaded back the way the game loads it, so a table the game would refuse
  // (a duplicate id, say) fails here. Throws ImportError.
  static std::map<std::string, std::string> Build(const std::string& designDir);

  // Writes the files below assetsDir, each through a temporary file renamed into place
  // once all are written. Throws ImportError.
  static void Write(const std::string& assetsDir, const std::map<std::string, std::string>& files);

  // The program: canteen-import DESIGN_DIR ASSETS_DIR. Returns the exit code.
  static int Main(int argc, char** argv);
};
