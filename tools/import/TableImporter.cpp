/*
 * Runs each table through AddTable, which reads its rows, renders them as JSON and parses that
 * JSON again before the text enters a map keyed by output path. Build fills the map, first the
 * tables of each language folder and then the two shared ones. Write puts the map on disk in two
 * passes, and Main chains the two and turns an ImportError into an exit code.
 */
#include "tools/import/TableImporter.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "data/tables/PathTool.h"
#include "data/tables/TableError.h"
#include "data/tables/TableJson.h"
#include "engine/base/Log.h"
#include "tools/import/ExcelRead.h"
#include "tools/import/ImportError.h"

namespace fs = std::filesystem;

namespace {

// Reads one table, renders it and loads the text back as the game would.
template <class T>
void AddTable(std::map<std::string, std::string>& files, const std::string& workbook,
              const std::string& table, const std::string& outPath) {
  // Runs parallel to rows: entry i is the sheet row that rows[i] came from, so an error can point
  // into the workbook.
  std::vector<std::size_t> sheetRows;
  std::vector<T> rows = ExcelRead::GetExcelData<T>(workbook, table, &sheetRows);
  std::string text = TableToJson(rows);
  try {
    // The parsed result is dropped; the call is made for the TableError it throws.
    ParseTable<T>(text, outPath);
  } catch (const TableError& e) {
    std::string where = workbook + ", table " + table;
    // A negative Row() names no row, and an index past sheetRows has no sheet row to show; the
    // message then stops at the table name.
    if (e.Row() >= 0 && static_cast<std::size_t>(e.Row()) < sheetRows.size())
      where += ", row " + std::to_string(sheetRows[static_cast<std::size_t>(e.Row())]);
    // Rethrown as ImportError because that is the type Main catches.
    throw ImportError(where + ": the game would refuse this table: " + e.what());
  }
  // Reached only when the text has parsed, so the map holds no refused table.
  files[outPath] = std::move(text);
}

void AddLanguageFolder(std::map<std::string, std::string>& files, const std::string& workbook,
                       const std::string& folder) {
  const std::string root = "Data/" + folder + "/";
  AddTable<RestaurantData>(files, workbook, "Restaurant", root + "Restaurant.json");
  AddTable<DishData>(files, workbook, "Dish", root + "Dish.json");
  AddTable<DecorationPartData>(files, workbook, "DecorationPart", root + "DecorationPart.json");
  AddTable<DecorationData>(files, workbook, "Decoration", root + "Decoration.json");
  AddTable<StaffData>(files, workbook, "Staff", root + "Staff.json");
  AddTable<GuestData>(files, workbook, "Guest", root + "Guest.json");
  AddTable<TaskData>(files, workbook, "Task", root + "Task.json");
  // The game loads this one as "OnlineAward".
  AddTable<OnLineData>(files, workbook, "OnLineAward", root + "OnlineAward.json");
  AddTable<PayAwardData>(files, workbook, "PayAward", root + "PayAward.json");
  AddTable<ClothData>(files, workbook, "Cloth", root + "Cloth.json");
  AddTable<SignInData>(files, workbook, "SignIn", root + "SignIn.json");
  AddTable<CropData>(files, workbook, "Crop", root + "Crop.json");
  AddTable<AchievementData>(files, workbook, "Achievement", root + "Achievement.json");
  AddTable<SelectionData>(files, workbook, "Selection", root + "Selection.json");
}

}  // namespace

std::map<std::string, std::string> TableImporter::Build(const std::string& designDir) {
  const fs::path design(designDir);
  std::map<std::string, std::string> files;
  for (const char* folder : PathTool::kFolders)
    AddLanguageFolder(files, (design / ("Config-" + std::string(folder) + ".xlsx")).string(), folder);
  AddTable<LanguageData>(files, (design / "Language.xlsx").string(), "Language", "Data/Language.json");
  AddTable<AdLevelData>(files, (design / "AdLevel.xlsx").string(), "AdLevel", "Data/AdLevel.json");
  return files;
}

void TableImporter::Write(const std::string& assetsDir, const std::map<std::string, std::string>& files) {
  std::vector<std::pair<fs::path, fs::path>> written;  // temporary -> final
  // Removes through an error code, so a failed cleanup cannot throw in place of the ImportError
  // that follows it.
  auto discard = [&] {
    std::error_code ignored;
    for (const auto& [temp, final] : written) fs::remove(temp, ignored);
  };
  for (const auto& [relative, text] : files) {
    fs::path final = fs::path(assetsDir) / relative;
    // The temporary sits beside its target, which keeps the later rename within one directory.
    fs::path temp = final;
    temp += ".import-tmp";
    std::error_code error;
    fs::create_directories(final.parent_path(), error);
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so a write that fails this late still shows in the stream
    // state tested next.
    out.close();
    if (error || !out) {
      // The failed temporary is listed too, so that discard also removes a partly written file.
      written.emplace_back(temp, final);
      discard();
      throw ImportError("cannot write " + temp.string());
    }
    written.emplace_back(temp, final);
  }
  // Starts only after the first pass has written every temporary; rename replaces a table that
  // already exists.
  for (const auto& [temp, final] : written) {
    std::error_code error;
    fs::rename(temp, final, error);
    if (error) {
      discard();
      throw ImportError("cannot replace " + final.string() + ": " + error.message());
    }
  }
}

int TableImporter::Main(int argc, char** argv) {
  // The program name counts as one argument, so two folders make three.
  if (argc != 3) {
    eng::Log::Error("usage: canteen-import DESIGN_DIR ASSETS_DIR");
    return 2;
  }
  try {
    std::map<std::string, std::string> files = Build(argv[1]);
    Write(argv[2], files);
    eng::Log::Info("canteen-import: wrote " + std::to_string(files.size()) + " tables to " + argv[2]);
    return 0;
  } catch (const ImportError& e) {
    eng::Log::Error(std::string("canteen-import: ") + e.what() + "; nothing was written");
    return 1;
  }
}
