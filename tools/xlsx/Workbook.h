#pragma once
// Reads OpenXML (.xlsx) workbooks: the sheets in workbook order, each as rows of cell texts.
//
// A cell's text is what the file stores for it: shared and inline strings (rich-text runs
// joined, phonetic runs left out), numbers as written ("35", "2.5"), booleans as "TRUE" /
// "FALSE", the cached result of a formula, and "" for an empty or merely styled cell.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "tools/xlsx/Sheet.h"

namespace xlsx {

class ZipArchive;

class Workbook {
 public:
  // Opens the file and reads its sheet list and shared strings; throws XlsxError.
  explicit Workbook(const std::string& path);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  const std::string& Path() const { return path_; }
  std::size_t SheetCount() const { return sheets_.size(); }
  // Sheet names by 0-based index in workbook order.
  const std::string& SheetName(std::size_t index) const;
  // Reads one sheet; throws XlsxError for a missing index or a damaged part.
  Sheet ReadSheet(std::size_t index) const;

 private:
  struct SheetEntry {
    std::string name;
    std::string part;  // zip entry of the worksheet
  };

  std::string path_;
  std::unique_ptr<ZipArchive> zip_;
  std::vector<SheetEntry> sheets_;
  std::vector<std::string> sharedStrings_;
};

}  // namespace xlsx
