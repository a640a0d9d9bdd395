#include "tools/import/SheetRow.h"

#include "tools/xlsx/CellRef.h"

const std::string& SheetRow::Cell(std::size_t column) const {
  static const std::string kEmpty;
  return column < cells_->size() ? (*cells_)[column] : kEmpty;
}

std::string SheetRow::Where(std::size_t column) const {
  // Rows and cells as the spreadsheet shows them: row 4 is the fourth row, its cells D4, F4 ...
  return place_->file + ", sheet " + std::to_string(place_->sheet) + " \"" + place_->sheetName + "\", row " +
         std::to_string(row_ + 1) + ", cell " + xlsx::CellRef{row_, column}.ToString();
}

std::string SheetRow::WhereWithText(std::size_t column) const {
  return Where(column) + ": \"" + Cell(column) + "\"";
}
