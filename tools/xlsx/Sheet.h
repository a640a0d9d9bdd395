#pragma once
// One worksheet as rows of cell texts. Rows and cells missing from the file are empty texts.
#include <cstddef>
#include <string>
#include <vector>

namespace xlsx {

using Row = std::vector<std::string>;

struct Sheet {
  std::string name;
  // rows[r][c]; a row may be shorter than others (its missing cells are empty).
  std::vector<Row> rows;

  std::size_t RowCount() const { return rows.size(); }
  // One past the right-most column that holds a cell in any row.
  std::size_t ColumnCount() const;
  // The cell text, "" outside the filled area.
  const std::string& Cell(std::size_t row, std::size_t column) const;
  // Sets a cell, growing the sheet as needed.
  void Set(std::size_t row, std::size_t column, std::string text);
};

}  // namespace xlsx
