/*
 * Reads outside the stored cells yield an empty text, while writes grow the sheet.
 */
#include "tools/xlsx/Sheet.h"

#include <algorithm>

namespace xlsx {

std::size_t Sheet::ColumnCount() const {
  std::size_t count = 0;
  for (const Row& row : rows) count = std::max(count, row.size());
  return count;
}

const std::string& Sheet::Cell(std::size_t row, std::size_t column) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kEmpty;
  if (row >= rows.size() || column >= rows[row].size()) return kEmpty;
  return rows[row][column];
}

void Sheet::Set(std::size_t row, std::size_t column, std::string text) {
  if (row >= rows.size()) rows.resize(row + 1);
  // Taken after the resize, which may move the rows.
  Row& cells = rows[row];
  if (column >= cells.size()) cells.resize(column + 1);
  cells[column] = std::move(text);
}

}  // namespace xlsx
