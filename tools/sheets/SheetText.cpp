/*
 * Turns a sheet into tab-separated lines and back. ToText escapes each cell, so that a raw tab or
 * line feed in the text is always a separator; FromText splits on those separators first and
 * unescapes each piece afterwards. Unescaping before the split would turn cell content into
 * separators.
 */
#include "tools/sheets/SheetText.h"

#include <stdexcept>

std::string SheetText::Escape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (char c : cell) {
    switch (c) {
      // Doubling keeps a cell holding a backslash and a 't' distinct from one holding a tab.
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::string SheetText::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
      continue;
    }
    // A backslash at the very end yields '\0' here, which falls to the default case and throws.
    char next = i + 1 < text.size() ? text[i + 1] : '\0';
    switch (next) {
      case '\\':
        out.push_back('\\');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      default:
        throw std::invalid_argument("\"" + std::string(text) +
                                    "\": a backslash must be followed by t, n, r or \\");
    }
    // Skips the escape's second character; the loop's own step skips the backslash.
    ++i;
  }
  return out;
}

std::string SheetText::ToText(const xlsx::Sheet& sheet) {
  std::size_t lastRow = sheet.rows.size();
  // One past the last non-empty cell: {"a", "", "b", ""} gives 3 and is written as a, two tabs, b.
  auto rowEnd = [](const xlsx::Row& row) {
    std::size_t end = row.size();
    while (end > 0 && row[end - 1].empty()) --end;
    return end;
  };
  while (lastRow > 0 && rowEnd(sheet.rows[lastRow - 1]) == 0) --lastRow;
  std::string text;
  for (std::size_t r = 0; r < lastRow; ++r) {
    const xlsx::Row& row = sheet.rows[r];
    std::size_t end = rowEnd(row);
    for (std::size_t c = 0; c < end; ++c) {
      if (c > 0) text.push_back('\t');
      text += Escape(row[c]);
    }
    // Empty rows between filled ones still get their line, which keeps later row numbers right.
    text.push_back('\n');
  }
  return text;
}

xlsx::Sheet SheetText::FromText(const std::string& name, std::string_view text) {
  xlsx::Sheet sheet;
  sheet.name = name;
  std::size_t start = 0;
  std::size_t line = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    // A carriage return inside a cell is written escaped, so a raw one here belongs to the line
    // end.
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    std::size_t column = 0;
    std::size_t cellStart = 0;
    // With <=, a line ending in a tab still yields its last, empty cell; tab + 1 then passes the
    // size and ends the loop.
    while (cellStart <= content.size()) {
      std::size_t tab = content.find('\t', cellStart);
      if (tab == std::string_view::npos) tab = content.size();
      std::string cell;
      try {
        cell = Unescape(content.substr(cellStart, tab - cellStart));
      } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("line " + std::to_string(line + 1) + ": " + e.what());
      }
      // Empty cells are not stored, but the column still advances, so later cells keep their
      // place.
      if (!cell.empty()) sheet.Set(line, column, std::move(cell));
      ++column;
      cellStart = tab + 1;
    }
    ++line;
    start = end + 1;
  }
  return sheet;
}
