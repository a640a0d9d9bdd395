#pragma once
// canteen-sheets: a workbook as a folder of text files, one per sheet, named
// "NN-<sheet name>.tsv" by 0-based sheet index, so workbooks can be written and diffed as
// text. Sheet indexes matter to the importer, so a folder must number its sheets
// 00, 01, ... without gaps.
#include <string>

class SheetFolder {
 public:
  // Writes every sheet of the workbook into dir (created if needed), removing sheet files
  // there that the workbook no longer has. Throws std::runtime_error.
  static void Unpack(const std::string& workbook, const std::string& dir);
  // Builds the workbook from the sheet files of dir. Throws std::runtime_error.
  static void Pack(const std::string& dir, const std::string& workbook);
  // The file name of sheet `index` ("03-Decoration.tsv").
  static std::string FileName(std::size_t index, const std::string& sheetName);

  // canteen-sheets unpack WORKBOOK.xlsx DIR | pack DIR WORKBOOK.xlsx; returns the exit code.
  static int Main(int argc, char** argv);
};
