#pragma once
// The text form of a sheet: one row a line, cells separated by tabs, trailing empty cells
// and rows left out. Inside a cell a tab is written \t, a line feed \n, a carriage
// return \r and a backslash \\.
#include <string>
#include <string_view>

#include "tools/xlsx/Sheet.h"

class SheetText {
 public:
  static std::string Escape(std::string_view cell);
  // Throws std::invalid_argument for a backslash not followed by t, n, r or a backslash.
  static std::string Unescape(std::string_view text);

  static std::string ToText(const xlsx::Sheet& sheet);
  // Accepts "\r\n" line ends as well. Throws std::invalid_argument naming the line.
  static xlsx::Sheet FromText(const std::string& name, std::string_view text);
};
