#pragma once
// Builds authoring workbooks for the importer tests with the project's own writer.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/xlsx/Sheet.h"

namespace fixture {

// A header row that the readers must skip.
xlsx::Row Header();
// A row of table `table` with a distinct value in every mapped column.
xlsx::Row FullRow(const std::string& table);
// The sheet index of a table in its workbook.
std::size_t SheetIndex(const std::string& table);

// A main workbook of 15 sheets (or the single sheet of the text and ad-level workbooks),
// each holding just a header until rows are added.
class FixtureBook {
 public:
  explicit FixtureBook(std::size_t sheetCount = 15);
  // Replaces the rows after the header of sheet `index`.
  FixtureBook& Rows(std::size_t index, const std::vector<xlsx::Row>& rows);
  // The same for a table's sheet.
  FixtureBook& Table(const std::string& table, const std::vector<xlsx::Row>& rows) {
    return Rows(SheetIndex(table), rows);
  }
  // Every table of the workbook with one full row.
  FixtureBook& FillAll();
  void Write(const std::string& path) const;

 private:
  std::vector<xlsx::Sheet> sheets_;
};

// Rows read from table `name` of the workbook, whatever its row type.
std::size_t CountRows(const std::string& path, const std::string& name);

}  // namespace fixture
