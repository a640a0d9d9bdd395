/*
 * Checks the workbook reader and writer against real files in a scratch folder, and the cell
 * reference parser on its own. Reading is tested on a package zipped from literal XML, so the
 * expected grid can be traced cell by cell to its source. Writing is tested by reading the result
 * back, by looking into the raw sheet XML, and by comparing two outputs byte for byte. Failure
 * cases compare parts of the exception text, so rewording those messages breaks them.
 */
#include <gtest/gtest.h>

#include "tests/tools/support/TempDir.h"
#include "tests/tools/support/ZipFixture.h"
#include "tools/xlsx/CellRef.h"
#include "tools/xlsx/Workbook.h"
#include "tools/xlsx/WorkbookWriter.h"
#include "tools/xlsx/XlsxError.h"
#include "tools/xlsx/ZipArchive.h"

using testsupport::TempDir;
using xlsx::Sheet;
using xlsx::Workbook;
using xlsx::WorkbookWriter;

namespace {

// Leaves the Relationships element open: whoever uses it appends the Relationship elements and the
// closing tag.
const char* kRelsHead =
    R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
const char* kWorksheetType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";

// The rows go in unescaped and unchecked, which lets a test pass cells with missing or malformed
// references.
std::string SheetXml(const std::string& rows) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         rows + "</sheetData></worksheet>";
}

// A workbook whose XML shows what a spreadsheet program writes and the writer library
// cannot: rich-text runs with phonetic runs, empty shared items, cells without a reference,
// styled empty cells, booleans, inline strings, a sheet order unlike the part names.
std::string HandMadeWorkbook(const TempDir& dir) {
  // "First" is listed first but points to rId9, which the rels map to sheet2.xml, while "Second"
  // points to rId1 and sheet1.xml. A reader that went by part name, sheetId or relationship order
  // would return the sheets swapped.
  std::string workbook =
      R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="First" sheetId="7" r:id="rId9"/><sheet name="Second" sheetId="2" r:id="rId1"/></sheets></workbook>)";
  // The two targets cover both path forms: "worksheets/sheet1.xml" is relative to the xl folder,
  // and "/xl/worksheets/sheet2.xml" starts at the package root.
  std::string rels =
      std::string(kRelsHead) + R"(<Relationship Id="rId1" Type=")" + kWorksheetType +
      R"(" Target="worksheets/sheet1.xml"/><Relationship Id="rId9" Type=")" + kWorksheetType +
      R"(" Target="/xl/worksheets/sheet2.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
  // Cells refer to these items by position, from 0, so the empty item 2 must keep its place or
  // items 3 and 4 would shift. Item 1 joins its runs to "Rich text 川菜" and leaves out the phonetic
  // ふりがな. In item 4 _x000D_ stands for a carriage return and _x005F_ for an underscore, so the
  // rest stays the literal "_x0041_" and is not decoded again to "A".
  std::string strings = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="5" uniqueCount="5">
<si><t>plain</t></si>
<si><r><rPr><b/></rPr><t>Rich </t></r><r><t xml:space="preserve">text </t></r><rPh sb="0" eb="1"><t>ふりがな</t></rPh><r><t>川菜</t></r><phoneticPr fontId="1"/></si>
<si><t/></si>
<si><t xml:space="preserve"> </t></si>
<si><t>a_x000D_b_x005F_x0041_</t></si>
</sst>)";
  // A cell without a reference takes the column after the one before it: those following C4 are D4
  // and E4. A row without a number likewise follows the row before it, so the one after row 4 is
  // row 5. Rows 3 and 6 are absent altogether.
  std::string first = SheetXml(
      R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c t="s"><v>1</v></c><c s="3"/><c t="n"><v>35</v></c></row>)"
      R"(<row r="2" ht="20" customHeight="1"><c r="A2" s="2"/><c r="B2" s="2"/></row>)"
      R"(<row r="4"><c r="C4"><v>2.5</v></c><c t="b"><v>1</v></c><c t="b"><v>0</v></c></row>)"
      R"(<row><c t="inlineStr"><is><t>inline</t></is></c><c t="s"><v>2</v></c><c t="s"><v>3</v></c><c t="s"><v>4</v></c></row>)"
      R"(<row r="7"><c r="B7" t="str"><f>A1</f><v>formula</v></c><c r="E7" s="1"><v>-2.5</v></c></row>)");
  std::string second = SheetXml(R"(<row r="1"><c r="A1"><v>1</v></c></row>)");
  std::string path = dir.File("handmade.xlsx");
  // The contents are crossed on purpose: the XML in second goes into sheet1.xml and that in first
  // into sheet2.xml, to match the relationships above.
  testsupport::WriteZip(path, testsupport::WorkbookPackage(workbook, rels,
                                                           {{"xl/sharedStrings.xml", strings},
                                                            {"xl/worksheets/sheet1.xml", second},
                                                            {"xl/worksheets/sheet2.xml", first}}));
  return path;
}

}  // namespace

TEST(WorkbookTest, ReadsWhatSpreadsheetProgramsWrite) {
  TempDir dir;
  Workbook book(HandMadeWorkbook(dir));
  ASSERT_EQ(book.SheetCount(), 2u);
  EXPECT_EQ(book.SheetName(0), "First");  // workbook order, not part order
  EXPECT_EQ(book.SheetName(1), "Second");

  Sheet sheet = book.ReadSheet(0);
  EXPECT_EQ(sheet.name, "First");
  // Row 2 has only styled cells without values, so it reads as blank, just like the absent rows 3
  // and 6. The gaps still count towards the seven rows, because the last one is numbered 7.
  const std::vector<std::vector<std::string>> expected = {
      {"plain", "Rich text 川菜", "", "35"},
      {},
      {},
      {"", "", "2.5", "TRUE", "FALSE"},
      {"inline", "", " ", "a\rb_x0041_"},
      {},
      {"", "formula", "", "", "-2.5"},
  };
  ASSERT_EQ(sheet.RowCount(), expected.size());
  for (std::size_t r = 0; r < expected.size(); ++r)
    for (std::size_t c = 0; c < 6; ++c) {
      // The loop goes to column index 5, one past the last used column E, so it also checks that
      // reading beyond a row's end gives "" and not an error.
      std::string want = c < expected[r].size() ? expected[r][c] : "";
      EXPECT_EQ(sheet.Cell(r, c), want) << "row " << r << " column " << c;
    }
  EXPECT_EQ(sheet.ColumnCount(), 5u);
  EXPECT_EQ(book.ReadSheet(1).Cell(0, 0), "1");
}

TEST(WorkbookTest, WriterRoundTripsTextsAndKeepsNumbersNumeric) {
  TempDir dir;
  Sheet dishes{"Dish", {}};
  // Number-like texts that must come back letter for letter. As plain numbers "007", "1.0" and
  // "2.50" would lose their zeros, and " 5" its space. The others try a word that number parsers
  // may accept ("inf"), non-Latin letters, control characters and outer blanks.
  const std::vector<std::string> texts = {
      "35",         "2.5",  "-2.5",       "0.35", "-0",  "123456789012345", "1E+20",     "007",
      "1.0",        "2.50", " 5",         "1e5",  "inf", "川菜 Tứ Xuyên",   "tab\there", "two\nlines",
      "  padded  ", " ",    "back\\slash"};
  // Text i lands in row index 1 + i and in column A, C or E, as i % 3 * 2 gives 0, 2 or 4. Row 1
  // and columns B and D stay empty, which the two "" checks below rely on.
  for (std::size_t i = 0; i < texts.size(); ++i) dishes.Set(1 + i, i % 3 * 2, texts[i]);  // sparse
  Sheet empty{"Empty", {}};
  Sheet last{"Ẩm thực", {{"x"}}};
  std::string path = dir.File("round.xlsx");
  WorkbookWriter::Write(path, {dishes, empty, last});

  Workbook book(path);
  ASSERT_EQ(book.SheetCount(), 3u);
  EXPECT_EQ(book.SheetName(2), "Ẩm thực");
  Sheet read = book.ReadSheet(0);
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(read.Cell(1 + i, i % 3 * 2), texts[i]) << texts[i];
  EXPECT_EQ(read.Cell(0, 0), "");
  EXPECT_EQ(read.Cell(1, 1), "");
  EXPECT_EQ(book.ReadSheet(1).RowCount(), 0u);

  // Numbers go in as numbers (no shared-string type on the cell), so formulas can use them.
  std::string xml = xlsx::ZipArchive(path).Read("xl/worksheets/sheet1.xml");
  // texts[0] is at row index 1, column 0, hence A2.
  EXPECT_NE(xml.find(R"(<c r="A2"><v>35</v></c>)"), std::string::npos) << xml;
  // texts[7] is at row index 8 and column 7 % 3 * 2 = 2, hence C9; t="s" marks a shared string.
  EXPECT_NE(xml.find(R"(<c r="C9" t="s">)"), std::string::npos) << xml;  // "007" stays text
}

// Output must depend on the sheets alone: a time of writing stored in the zip entries or the
// document properties could make the two files differ.
TEST(WorkbookTest, SameSheetsGiveSameBytes) {
  TempDir dir;
  std::vector<Sheet> sheets = {Sheet{"A", {{"id", "name"}, {"1", "soup"}}}, Sheet{"B", {{"x"}}}};
  WorkbookWriter::Write(dir.File("one.xlsx"), sheets);
  WorkbookWriter::Write(dir.File("two.xlsx"), sheets);
  EXPECT_EQ(testsupport::ReadFile(dir.File("one.xlsx")), testsupport::ReadFile(dir.File("two.xlsx")));
}

TEST(WorkbookTest, FailuresNameTheFileAndThePart) {
  TempDir dir;
  // Runs the action and returns the text of its XlsxError, or "no error", which contains none of
  // the searched texts and so fails the check. An exception of another type is not caught here and
  // fails the test.
  auto message = [](auto&& action) -> std::string {
    try {
      action();
    } catch (const xlsx::XlsxError& e) {
      return e.what();
    }
    return "no error";
  };
  std::string missing = dir.File("missing.xlsx");
  EXPECT_NE(message([&] { Workbook book(missing); }).find(missing), std::string::npos);

  testsupport::WriteFile(dir.File("text.xlsx"), "not a zip");
  EXPECT_NE(message([&] { Workbook book(dir.File("text.xlsx")); }).find("cannot open"), std::string::npos);

  Workbook book(HandMadeWorkbook(dir));
  // Sheet indexes start at 0, so 2 is the first one past the two sheets.
  EXPECT_NE(message([&] { book.ReadSheet(2); }).find("has no sheet 2"), std::string::npos);

  // These rels name no shared strings part, so the index 4 in cell A1 of bad.xlsx has nothing to
  // refer to.
  std::string rels = std::string(kRelsHead) + R"(<Relationship Id="rId1" Type=")" + kWorksheetType +
                     R"(" Target="worksheets/sheet1.xml"/></Relationships>)";
  std::string workbook =
      R"(<workbook xmlns:r="r"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
  testsupport::WriteZip(
      dir.File("bad.xlsx"),
      testsupport::WorkbookPackage(
          workbook, rels,
          {{"xl/worksheets/sheet1.xml", SheetXml(R"(<row r="1"><c r="A1" t="s"><v>4</v></c></row>)")}}));
  EXPECT_NE(message([&] {
              Workbook(dir.File("bad.xlsx")).ReadSheet(0);
            }).find("cell A1 refers to a missing shared string"),
            std::string::npos);
  // The cell has no value, yet its reference must still be parsed and refused.
  testsupport::WriteZip(
      dir.File("ref.xlsx"),
      testsupport::WorkbookPackage(
          workbook, rels, {{"xl/worksheets/sheet1.xml", SheetXml(R"(<row r="1"><c r="1A"/></row>)")}}));
  EXPECT_NE(message([&] { Workbook(dir.File("ref.xlsx")).ReadSheet(0); }).find("bad cell reference \"1A\""),
            std::string::npos);

  // Spreadsheet programs forbid a slash in a sheet name; the error must quote the name so that the
  // user can find the sheet.
  Sheet badName{"no/slash", {{"x"}}};
  EXPECT_NE(message([&] { WorkbookWriter::Write(dir.File("out.xlsx"), {badName}); }).find("no/slash"),
            std::string::npos);
}

TEST(CellRefTest, ParsesAndPrintsReferences) {
  struct Case {
    const char* text;
    std::size_t row, column;
  };
  // Parsed indexes start at 0 and letters count in base 26 from A = 1: AA is 1 * 26 + 1 = 27, so
  // index 26. XFD1048576 is the last cell of an xlsx sheet, and its lower-case spelling must be
  // accepted too.
  for (const Case& c :
       {Case{"A1", 0, 0}, Case{"Z9", 8, 25}, Case{"AA10", 9, 26}, Case{"xfd1048576", 1048575, 16383}}) {
    auto ref = xlsx::CellRef::Parse(c.text);
    ASSERT_TRUE(ref) << c.text;
    EXPECT_EQ(ref->row, c.row);
    EXPECT_EQ(ref->column, c.column);
  }
  // Each breaks one rule: nothing at all, no row, no column, row 0, one column past XFD, one row
  // past 1048576, and a letter after the digits.
  for (const char* bad : {"", "A", "1", "A0", "XFE1", "A1048577", "A1B"})
    EXPECT_FALSE(xlsx::CellRef::Parse(bad)) << bad;
  // Printing reverses the parse: column 27 becomes 28 = 1 * 26 + 2, so AB, and row 6 becomes 7.
  EXPECT_EQ((xlsx::CellRef{6, 27}).ToString(), "AB7");
}
