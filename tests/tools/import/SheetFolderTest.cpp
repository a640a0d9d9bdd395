/*
 * Checks the text form of workbooks: a folder with one numbered .tsv file per sheet, which Pack
 * turns into a workbook and Unpack writes back. The first test covers the text of a single sheet,
 * with its escapes, line ends and empty rows. The others cover the folder, where the file name
 * carries the sheet's position and name, and a full round trip must give back the same text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/tools/support/TempDir.h"
#include "tools/sheets/SheetFolder.h"
#include "tools/sheets/SheetText.h"
#include "tools/xlsx/Workbook.h"

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(SheetTextTest, EscapesRoundTrip) {
  // The cell with a literal backslash and t shows why backslashes are escaped too: otherwise it
  // would come back as a tab.
  for (std::string cell :
       {"plain", "tab\there", "two\nlines", "cr\r", "back\\slash", "\\t literal", "", "川菜"})
    EXPECT_EQ(SheetText::Unescape(SheetText::Escape(cell)), cell) << cell;
  EXPECT_EQ(SheetText::Escape("a\tb\\n"), "a\\tb\\\\n");
  // An unknown escape, here \p, is refused rather than passed through, and so is a lone backslash
  // at the end.
  EXPECT_THROW(SheetText::Unescape("C:\\path"), std::invalid_argument);
  EXPECT_THROW(SheetText::Unescape("end\\"), std::invalid_argument);

  xlsx::Sheet sheet = SheetText::FromText("S", "id\tname\r\n\n1\t\tx\\ty\n");
  EXPECT_EQ(sheet.Cell(0, 1), "name");  // CRLF line ends accepted
  // The blank line counts as a row, but the final line end does not start a fourth one.
  EXPECT_EQ(sheet.RowCount(), 3u);
  EXPECT_EQ(sheet.Cell(1, 0), "");
  EXPECT_EQ(sheet.Cell(2, 2), "x\ty");
  // Line ends are written as a plain line feed, so the carriage return of the input is gone.
  EXPECT_EQ(SheetText::ToText(sheet), "id\tname\n\n1\t\tx\\ty\n");
  EXPECT_THROW(SheetText::FromText("S", "ok\nbad\\q\n"), std::invalid_argument);
}

TEST(SheetFolderTest, PackThenUnpackGivesTheSameText) {
  TempDir dir;
  // "2.50" must keep its last zero, the blank row must survive, and the last row is wider than the
  // header.
  const std::string dish = "order\tid\tname\n1\tcc_a\tMapo\\ttofu\n\n2\tcc_b\t2.50\t35\t-2.5\n";
  const std::string notes = "a\\nb\t\\\\\n";
  WriteFile(dir.Path() / "in/00-Dish.tsv", dish);
  WriteFile(dir.Path() / "in/01-Ghi chú.tsv", notes);
  WriteFile(dir.Path() / "in/README.txt", "not a sheet");
  SheetFolder::Pack(dir.File("in"), dir.File("book.xlsx"));

  xlsx::Workbook book(dir.File("book.xlsx"));
  ASSERT_EQ(book.SheetCount(), 2u);
  EXPECT_EQ(book.SheetName(1), "Ghi chú");
  EXPECT_EQ(book.ReadSheet(0).Cell(1, 2), "Mapo\ttofu");

  // Placed in the target folder before unpacking, to show that Unpack removes sheet files with no
  // counterpart in the workbook.
  WriteFile(dir.Path() / "out/05-Old.tsv", "stale");
  SheetFolder::Unpack(dir.File("book.xlsx"), dir.File("out"));
  EXPECT_EQ(ReadFile(dir.Path() / "out/00-Dish.tsv"), dish);
  EXPECT_EQ(ReadFile(dir.Path() / "out/01-Ghi chú.tsv"), notes);
  EXPECT_FALSE(fs::exists(dir.Path() / "out/05-Old.tsv"));  // a sheet the workbook no longer has
}

TEST(SheetFolderTest, SheetNumbersMustRunWithoutGaps) {
  TempDir dir;
  WriteFile(dir.Path() / "gap/00-A.tsv", "x\n");
  WriteFile(dir.Path() / "gap/02-C.tsv", "x\n");
  // The inner catch checks the message and throws again, so that the outer macro still sees the
  // exception. Files 00 and 02 leave sheet 1 missing.
  EXPECT_THROW(
      try { SheetFolder::Pack(dir.File("gap"), dir.File("gap.xlsx")); } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("sheet 1 is missing"), std::string::npos) << e.what();
        throw;
      },
      std::runtime_error);
  WriteFile(dir.Path() / "twice/00-A.tsv", "x\n");
  // Two files with the same number leave the sheet order undecided, so packing fails.
  WriteFile(dir.Path() / "twice/00-B.tsv", "x\n");
  EXPECT_THROW(SheetFolder::Pack(dir.File("twice"), dir.File("twice.xlsx")), std::runtime_error);
  // A refused pack leaves no workbook behind.
  EXPECT_FALSE(fs::exists(dir.File("gap.xlsx")));
  EXPECT_EQ(SheetFolder::FileName(3, "Decoration"), "03-Decoration.tsv");
}
