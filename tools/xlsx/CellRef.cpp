/*
 * Converts between A1-style references and 0-based indices; letters count in base 26 with digits 1
 * to 26, as there is no zero letter.
 */
#include "tools/xlsx/CellRef.h"

#include <algorithm>

namespace xlsx {

std::optional<CellRef> CellRef::Parse(std::string_view text) {
  std::size_t i = 0;
  std::size_t column = 0;
  while (i < text.size() && ((text[i] >= 'A' && text[i] <= 'Z') || (text[i] >= 'a' && text[i] <= 'z'))) {
    char c = text[i] >= 'a' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
    // "AB" gives 1 * 26 + 2 = 28, which is column 27.
    column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
    // Testing inside the loop keeps long input from overflowing.
    if (column > kMaxColumns) return std::nullopt;
    ++i;
  }
  if (i == 0 || i == text.size()) return std::nullopt;
  std::size_t row = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    row = row * 10 + static_cast<std::size_t>(text[i] - '0');
    if (row > kMaxRows) return std::nullopt;
  }
  if (row == 0) return std::nullopt;
  return CellRef{row - 1, column - 1};
}

// Column 27 starts with n = 28, yields "B", then "A", and is reversed to "AB".
std::string CellRef::ColumnName(std::size_t column) {
  std::string name;
  std::size_t n = column + 1;
  while (n > 0) {
    std::size_t digit = (n - 1) % 26;
    name.push_back(static_cast<char>('A' + digit));
    n = (n - 1) / 26;
  }
  std::reverse(name.begin(), name.end());
  return name;
}

std::string CellRef::ToString() const { return ColumnName(column) + std::to_string(row + 1); }

}  // namespace xlsx
