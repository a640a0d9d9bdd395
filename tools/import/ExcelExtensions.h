#pragma once
// Cell readers of the importer. The single-value readers never fail: a cell that does not
// parse logs a warning and reads as 0. The list readers give no list for an empty cell
// (with a warning) and throw ImportError for an element that does not parse.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/import/SheetRow.h"

class ExcelExtensions {
 public:
  static int ToInt(const SheetRow& row, std::size_t column);
  static uint32_t ToUint(const SheetRow& row, std::size_t column);
  static float ToFloat(const SheetRow& row, std::size_t column);
  static bool ToBool(const SheetRow& row, std::size_t column, const std::string& compare);

  static std::optional<std::vector<int>> ToIntArray(const SheetRow& row, std::size_t column, char separator);
  static std::optional<std::vector<uint32_t>> ToUintArray(const SheetRow& row, std::size_t column,
                                                          char separator);
  static std::optional<std::vector<float>> ToFloatArray(const SheetRow& row, std::size_t column,
                                                        char separator);
  static std::optional<std::vector<std::string>> ToStringArray(const SheetRow& row, std::size_t column,
                                                               char separator);

  // Convert every text; throw std::invalid_argument naming the first that does not parse.
  static std::vector<int> StringToInt(const std::vector<std::string>& texts);
  static std::vector<uint32_t> StringToUint(const std::vector<std::string>& texts);
  static std::vector<float> StringToFloat(const std::vector<std::string>& texts);

  // True when the first `columnCount` cells are all empty (and for no columns at all).
  static bool IsNullRow(const SheetRow& row, std::size_t columnCount);

  // Splits at every separator, keeping empty pieces ("1,,2" gives three).
  static std::vector<std::string> Split(const std::string& text, char separator);
};
