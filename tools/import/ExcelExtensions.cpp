/*
 * Turns the text of sheet cells into numbers, flags and lists for the importer. A single number
 * that can't be read becomes 0 with a warning, and the import goes on. An empty list cell gives no
 * value and a warning, while a bad element inside a list stops with an ImportError that names the
 * cell. The list readers share one helper, which splits the text and hands the parts to a
 * converter.
 */
#include "tools/import/ExcelExtensions.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "tools/import/ImportError.h"
#include "tools/import/StringExtensions.h"

namespace {

// The fixed warning text first, then where the cell is, so a designer can find it.
void Warn(const char* text, const SheetRow& row, std::size_t column) {
  eng::Log::Warning(std::string(text) + " (" + row.WhereWithText(column) + ")");
}

// The empty cell is handled before splitting, because Split turns an empty text into one empty
// element rather than an empty list. Callers can tell nullopt, nothing entered, from a list with
// values.
template <class T, class Convert>
std::optional<std::vector<T>> ToArray(const SheetRow& row, std::size_t column, char separator,
                                      const char* emptyWarning, Convert convert) {
  const std::string& text = row.Cell(column);
  if (text.empty()) {
    Warn(emptyWarning, row, column);
    return std::nullopt;
  }
  try {
    // The converters know nothing of the sheet, so their invalid_argument is caught here and
    // thrown again with the cell's place in front. Other exception types pass through unchanged.
    return convert(ExcelExtensions::Split(text, separator));
  } catch (const std::invalid_argument& e) {
    throw ImportError(row.WhereWithText(column) + ": list element " + e.what());
  }
}

}  // namespace

// A returned 0 can be a real zero or a cell without a readable number; the warning in the log is
// the only difference.
int ExcelExtensions::ToInt(const SheetRow& row, std::size_t column) {
  if (auto value = StringExtensions::TryParseInt(row.Cell(column))) return *value;
  Warn(" ToInt array error -> row is empty", row, column);
  return 0;
}

uint32_t ExcelExtensions::ToUint(const SheetRow& row, std::size_t column) {
  if (auto value = StringExtensions::TryParseUint(row.Cell(column))) return *value;
  Warn("to uint array error -> row is empty", row, column);
  return 0;
}

float ExcelExtensions::ToFloat(const SheetRow& row, std::size_t column) {
  if (auto value = StringExtensions::TryParseFloat(row.Cell(column))) return *value;
  Warn(" ToFloat array error -> row is empty", row, column);
  return 0;
}

// Unlike the number readers it logs nothing itself: the cell's text and compare go straight to
// ParseBool.
bool ExcelExtensions::ToBool(const SheetRow& row, std::size_t column, const std::string& compare) {
  return StringExtensions::ParseBool(row.Cell(column), compare);
}

std::optional<std::vector<int>> ExcelExtensions::ToIntArray(const SheetRow& row, std::size_t column,
                                                            char separator) {
  return ToArray<int>(row, column, separator, "ToIntArray error -> row is empty", StringToInt);
}

std::optional<std::vector<uint32_t>> ExcelExtensions::ToUintArray(const SheetRow& row, std::size_t column,
                                                                  char separator) {
  return ToArray<uint32_t>(row, column, separator, "ToUintArray error -> row is empty", StringToUint);
}

std::optional<std::vector<float>> ExcelExtensions::ToFloatArray(const SheetRow& row, std::size_t column,
                                                                char separator) {
  return ToArray<float>(row, column, separator, "ToFloatArray error -> row is empty", StringToFloat);
}

std::optional<std::vector<std::string>> ExcelExtensions::ToStringArray(const SheetRow& row,
                                                                       std::size_t column, char separator) {
  // Text needs no conversion, so the parts are returned as they were split, empty ones and spaces
  // included.
  return ToArray<std::string>(row, column, separator, "ToStringArray -> row is empty",
                              [](std::vector<std::string> parts) { return parts; });
}

// Keeps the order of the texts. An exception from ParseInt leaves the loop, so a half-filled list
// is never returned.
std::vector<int> ExcelExtensions::StringToInt(const std::vector<std::string>& texts) {
  std::vector<int> values;
  for (const std::string& text : texts) values.push_back(StringExtensions::ParseInt(text));
  return values;
}

std::vector<uint32_t> ExcelExtensions::StringToUint(const std::vector<std::string>& texts) {
  std::vector<uint32_t> values;
  for (const std::string& text : texts) values.push_back(StringExtensions::ParseUint(text));
  return values;
}

std::vector<float> ExcelExtensions::StringToFloat(const std::vector<std::string>& texts) {
  std::vector<float> values;
  for (const std::string& text : texts) values.push_back(StringExtensions::ParseFloat(text));
  return values;
}

// One cell with text, even a single space, makes the row count as filled. With a columnCount of 0
// nothing is looked at and the answer is true.
bool ExcelExtensions::IsNullRow(const SheetRow& row, std::size_t columnCount) {
  for (std::size_t c = 0; c < columnCount; ++c)
    if (!row.Cell(c).empty()) return false;
  return true;
}

// Gives one part more than there are separators, and keeps empty parts: "1,,2" becomes "1", "" and
// "2", and "5," becomes "5" and "".
std::vector<std::string> ExcelExtensions::Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    // No separator is left, so the rest is the last part. When the text ends in a separator, start
    // equals its length, and substr gives an empty part there rather than throwing.
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    // Moves past the separator. For "12,7" the comma is at 2, the first part is two characters
    // long and the next search starts at 3.
    start = at + 1;
  }
}
