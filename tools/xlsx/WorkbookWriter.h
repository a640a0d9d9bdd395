#pragma once
// Writes sheets of cell texts as an .xlsx workbook. A text that is a plain number (one that
// reads back as the same text) is written as a number, everything else as a string, so
// reading the file gives back exactly the texts written.
#include <string>
#include <string_view>
#include <vector>

#include "tools/xlsx/Sheet.h"

namespace xlsx {

class WorkbookWriter {
 public:
  // Throws XlsxError naming the file (and the sheet or cell) on failure. The file carries a
  // fixed creation date, so the same sheets always give the same bytes.
  static void Write(const std::string& path, const std::vector<Sheet>& sheets);
  // True when the text is written as a number.
  static bool IsPlainNumber(std::string_view text);
};

}  // namespace xlsx
