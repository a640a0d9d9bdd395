/*
 * Converts between a workbook and a folder of sheet files, with SheetText doing the cell text and
 * this code the names, numbering and disk access. Unpack renders all sheets into a map before it
 * touches the folder, then removes stale sheet files and writes the new ones. Pack collects the
 * files by index, checks the numbering, parses them and writes the workbook last. FileName and
 * ParseFileName must stay inverse to each other, since Pack finds only names that ParseFileName
 * accepts.
 */
#include "tools/sheets/SheetFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/base/Log.h"
#include "tools/sheets/SheetText.h"
#include "tools/xlsx/Workbook.h"
#include "tools/xlsx/WorkbookWriter.h"
#include "tools/xlsx/XlsxError.h"

namespace fs = std::filesystem;

namespace {

// What a sheet file's name says: the sheet's 0-based position and its name.
struct SheetFile {
  std::size_t index;
  std::string name;
};

// "03-Decoration.tsv" -> {3, "Decoration"}; nullopt for any other file.
std::optional<SheetFile> ParseFileName(const std::string& file) {
  const std::string ext = ".tsv";
  std::size_t dash = file.find('-');
  // The length test comes before the suffix comparison, whose start would otherwise wrap below
  // zero for a short name.
  if (dash == 0 || dash == std::string::npos || file.size() < dash + 1 + ext.size() ||
      file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
    return std::nullopt;
  std::size_t index = 0;
  for (std::size_t i = 0; i < dash; ++i) {
    if (file[i] < '0' || file[i] > '9') return std::nullopt;
    index = index * 10 + static_cast<std::size_t>(file[i] - '0');
  }
  // The name runs from the first dash to the extension: "03-Decoration.tsv" has dash 2 and size
  // 17, so 17 - 2 - 1 - 4 = 10 characters. Later dashes stay in the name.
  return SheetFile{index, file.substr(dash + 1, file.size() - dash - 1 - ext.size())};
}

// Reads in binary mode, so line ends reach SheetText::FromText unchanged.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string SheetFolder::FileName(std::size_t index, const std::string& sheetName) {
  char number[32];
  // Two digits are a minimum: 3 gives "03" and 100 gives "100".
  std::snprintf(number, sizeof number, "%02zu", index);
  return std::string(number) + "-" + sheetName + ".tsv";
}

void SheetFolder::Unpack(const std::string& workbook, const std::string& dir) {
  std::map<std::string, std::string> files;
  try {
    xlsx::Workbook book(workbook);
    for (std::size_t i = 0; i < book.SheetCount(); ++i) {
      xlsx::Sheet sheet = book.ReadSheet(i);
      files[FileName(i, sheet.name)] = SheetText::ToText(sheet);
    }
  } catch (const xlsx::XlsxError& e) {
    throw std::runtime_error(e.what());
  }
  fs::create_directories(dir);
  // A sheet file left from an earlier unpack would be picked up by Pack as an extra or duplicate
  // sheet. Files whose names do not parse, such as notes.txt, stay.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    if (entry.is_regular_file() && ParseFileName(file) && !files.count(file)) fs::remove(entry.path());
  }
  for (const auto& [file, text] : files) {
    fs::path path = fs::path(dir) / file;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
}

void SheetFolder::Pack(const std::string& dir, const std::string& workbook) {
  if (!fs::is_directory(dir)) throw std::runtime_error(dir + ": no such folder");
  // Ordered by number, since directory iteration has no set order.
  std::map<std::size_t, std::pair<std::string, fs::path>> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    std::string file = entry.path().filename().string();
    std::optional<SheetFile> sheet = ParseFileName(file);
    if (!entry.is_regular_file() || !sheet) continue;
    // emplace keeps the first entry on a clash, so the message can name both files, for example
    // "3-A.tsv" and "03-B.tsv".
    auto [it, added] = found.emplace(sheet->index, std::make_pair(sheet->name, entry.path()));
    if (!added)
      throw std::runtime_error(dir + ": two files for sheet " + std::to_string(sheet->index) + ": " +
                               it->second.second.filename().string() + " and " + file);
  }
  if (found.empty()) throw std::runtime_error(dir + ": no sheet files (NN-name.tsv)");
  std::vector<xlsx::Sheet> sheets;
  for (const auto& [index, entry] : found) {
    // The number of sheets read so far is the next index expected: with files 00 and 02, index 2
    // meets size 1 and sheet 1 is reported.
    if (index != sheets.size())
      throw std::runtime_error(dir + ": sheet " + std::to_string(sheets.size()) +
                               " is missing (the sheets must be numbered 00, 01, ... without gaps)");
    try {
      sheets.push_back(SheetText::FromText(entry.first, ReadAll(entry.second)));
    } catch (const std::invalid_argument& e) {
      // FromText's message starts with the line, so the file's path goes in front.
      throw std::runtime_error(entry.second.string() + ", " + e.what());
    }
  }
  try {
    // Reached only after all sheet files have parsed, so a bad one leaves an existing workbook
    // untouched.
    xlsx::WorkbookWriter::Write(workbook, sheets);
  } catch (const xlsx::XlsxError& e) {
    throw std::runtime_error(e.what());
  }
}

// Returns 0 on success, 1 when the work failed and 2 for wrong usage.
int SheetFolder::Main(int argc, char** argv) {
  const std::string usage =
      "usage: canteen-sheets unpack WORKBOOK.xlsx DIR | canteen-sheets pack DIR WORKBOOK.xlsx";
  if (argc != 4) {
    eng::Log::Error(usage);
    return 2;
  }
  std::string command = argv[1];
  try {
    if (command == "unpack") {
      Unpack(argv[2], argv[3]);
    } else if (command == "pack") {
      Pack(argv[2], argv[3]);
    } else {
      eng::Log::Error(usage);
      return 2;
    }
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("canteen-sheets: ") + e.what());
    return 1;
  }
  return 0;
}
