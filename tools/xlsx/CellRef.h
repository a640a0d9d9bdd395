#pragma once
// A1-style cell references ("B7" = row 6, column 1, both 0-based).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace xlsx {

struct CellRef {
  std::size_t row = 0;
  std::size_t column = 0;

  // Largest sheet the file format allows.
  static constexpr std::size_t kMaxRows = 1048576;
  static constexpr std::size_t kMaxColumns = 16384;

  // Parses "B7" (letters then digits, within the format's limits); nullopt otherwise.
  static std::optional<CellRef> Parse(std::string_view text);
  // "A", "Z", "AA" ... for a 0-based column.
  static std::string ColumnName(std::size_t column);
  // "B7".
  std::string ToString() const;
};

}  // namespace xlsx
