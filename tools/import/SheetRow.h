#pragma once
// One row of a sheet as the cell readers see it, with where it came from so that warnings
// and errors can name the workbook, sheet, row and column.
#include <cstddef>
#include <string>

#include "tools/xlsx/Sheet.h"

struct SheetPlace {
  std::string file;  // workbook path
  std::size_t sheet = 0;
  std::string sheetName;
};

class SheetRow {
 public:
  SheetRow(const xlsx::Row& cells, const SheetPlace& place, std::size_t row)
      : cells_(&cells), place_(&place), row_(row) {}

  // The cell text, "" past the row's last cell.
  const std::string& Cell(std::size_t column) const;
  std::size_t Size() const { return cells_->size(); }
  std::size_t Index() const { return row_; }
  // "Config-EN.xlsx, sheet 1 "Dish", row 4, cell F4" (row and cell as a spreadsheet shows them).
  std::string Where(std::size_t column) const;
  // Where(column) followed by the cell text.
  std::string WhereWithText(std::size_t column) const;

 private:
  const xlsx::Row* cells_;
  const SheetPlace* place_;
  std::size_t row_;
};
