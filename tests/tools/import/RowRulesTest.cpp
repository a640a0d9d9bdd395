// Where each table's rows end, and what a bad cell does.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/tools/import/FixtureBook.h"
#include "tests/tools/support/TempDir.h"
#include "tools/import/ExcelRead.h"
#include "tools/import/ImportError.h"

using fixture::FixtureBook;
using fixture::FullRow;

namespace {

// Only column A is emptied in the copy, so the row as a whole is still not empty. That is the
// difference between the two stopping rules tested below.
xlsx::Row WithoutFirstCell(xlsx::Row row) {
  row[0] = "";
  return row;
}

// Turns an import failure into its text so that a test can search it. Only ImportError is caught;
// another exception goes on and fails the test. A run that ends normally gives "no error", which
// contains none of the expected fragments.
std::string ImportMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const ImportError& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

// Three rules are compared. Tables that skip empty rows read 3 rows in both cases. Those that stop
// at an empty row report the first gap but keep a row whose column A is blank. Those that stop at
// an empty column A report both. A gap is an error only when filled rows follow it.
TEST(RowRulesTest, EachTableEndsWhereItsRuleSays) {
  // Rows read from a sheet of: full, empty, full, full; and of: full, column A empty, full.
  // 0: the gap is an error naming it (the rows below would be lost).
  struct Case {
    std::string table;
    std::size_t afterEmptyRow;
    std::size_t afterEmptyColumn;
  };
  const std::vector<Case> cases = {// skip entirely empty rows
                                   {"Restaurant", 3, 3},
                                   {"Decoration", 3, 3},
                                   {"DecorationPart", 3, 3},
                                   // stop at an entirely empty row
                                   {"Dish", 0, 3},
                                   {"Staff", 0, 3},
                                   {"OnLineAward", 0, 3},
                                   {"PayAward", 0, 3},
                                   {"Cloth", 0, 3},
                                   {"SignIn", 0, 3},
                                   // stop at an empty column A
                                   {"Selection", 0, 0},
                                   {"Achievement", 0, 0},
                                   {"Task", 0, 0},
                                   {"Guest", 0, 0},
                                   {"Crop", 0, 0},
                                   {"Language", 0, 0},
                                   {"AdLevel", 0, 0}};
  testsupport::TempDir dir;
  eng::LogCapture log;
  // Gives the number of rows read, or 0 after checking that the error names the expected row.
  // gapRow is the number seen in the sheet, counted from 1 with the header as row 1.
  auto rowsOrGap = [&](const std::string& file, const std::string& table, const char* gapRow) -> std::size_t {
    std::size_t n = 0;
    const std::string message = ImportMessage([&] { n = fixture::CountRows(dir.File(file), table); });
    if (message == "no error") return n;
    // The colon right after the number keeps "3" from matching a row such as 30.
    EXPECT_NE(message.find(std::string(", row ") + gapRow + ": "), std::string::npos) << message;
    return 0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // The count must agree with SheetIndex, which gives 0 for these two tables; in a book of 15
    // that would be the Restaurant sheet.
    std::size_t sheets = c.table == "Language" || c.table == "AdLevel" ? 1 : 15;
    xlsx::Row full = FullRow(c.table);
    // The header is row 1 and the first full row is row 2, so the gap is row 3 with two filled
    // rows below it.
    FixtureBook(sheets).Table(c.table, {full, {}, full, full}).Write(dir.File("a.xlsx"));
    EXPECT_EQ(rowsOrGap("a.xlsx", c.table, "3"), c.afterEmptyRow);
    FixtureBook(sheets).Table(c.table, {full, WithoutFirstCell(full), full}).Write(dir.File("b.xlsx"));
    EXPECT_EQ(rowsOrGap("b.xlsx", c.table, "3"), c.afterEmptyColumn);
    // Empty rows at the very end are no gap.
    FixtureBook(sheets).Table(c.table, {full, full, {}, {}}).Write(dir.File("c.xlsx"));
    // No row number is a dash, so a gap error for the trailing empty rows would fail inside the
    // helper as well.
    EXPECT_EQ(rowsOrGap("c.xlsx", c.table, "-"), 2u);
  }
}

// The rows are identical copies, so different ids and types can come only from their positions.
TEST(RowRulesTest, RowNumbersGiveSignInIdsAndPackTypes) {
  testsupport::TempDir dir;
  FixtureBook()
      .Table("SignIn", {FullRow("SignIn"), FullRow("SignIn"), FullRow("SignIn")})
      .Table("PayAward", {FullRow("PayAward"), FullRow("PayAward")})
      .Write(dir.File("c.xlsx"));
  auto days = ExcelRead::GetExcelData<SignInData>(dir.File("c.xlsx"), "SignIn");
  ASSERT_EQ(days.size(), 3u);
  // The third day is row 3 when the header is row 0, and one less gives 2.
  EXPECT_EQ(days[2].id, 2);
  auto packs = ExcelRead::GetExcelData<PayAwardData>(dir.File("c.xlsx"), "PayAward");
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[1].type, 1);
}

// A bad single number costs only its own field: the table still loads and the row keeps its place,
// with a warning naming the cell.
TEST(RowRulesTest, UnparsableNumberWarnsAndReadsAsZero) {
  testsupport::TempDir dir;
  xlsx::Row dish = FullRow("Dish");
  dish[6] = "two";    // level
  dish[8] = "cheap";  // sold price (float)
  FixtureBook().Table("Dish", {dish}).Write(dir.File("d.xlsx"));
  eng::LogCapture log;
  auto dishes = ExcelRead::GetExcelData<DishData>(dir.File("d.xlsx"), "Dish");
  ASSERT_EQ(dishes.size(), 1u);  // the row stays
  EXPECT_EQ(dishes[0].level, 0);
  // The price is read as a float and then rounded, so the failed read arrives here as 0.
  EXPECT_EQ(dishes[0].soldPrice[0], 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, " ToInt array error -> row is empty"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, " ToFloat array error -> row is empty"));
  // Index 6 is column G, and the first row under the header is row 2. The sheet number counts from
  // 0, so Dish is sheet 1.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "sheet 1 \"Dish\", row 2, cell G2: \"two\""));
}

// List cells are stricter than single numbers: one bad or missing element fails the whole table
// with an ImportError that names the workbook and the row.
TEST(RowRulesTest, BadListsFailTheTableNamingTheCell) {
  struct Case {
    std::string table;
    std::size_t column;
    std::string cell;
    std::string message;
  };
  // "1;800" stays one element because that list splits at commas only. A reward rate needs exactly
  // two digits, so both "5%" and "100%" fail. A semicolon at the end leaves an empty second
  // reward, and an empty cell counts as one empty reward.
  const std::vector<Case> cases = {
      {"Guest", 2, "1,x",
       "sheet 5 \"Guest\", row 3, cell C3: \"1,x\": list element \"x\" is not an integer"},
      {"Guest", 2, "1,,3", "list element \"\" is not an integer"},
      {"Guest", 2, "2", "needs the least and the most dishes"},
      {"Restaurant", 12, "1,abc",
       "sheet 0 \"Restaurant\", row 3, cell M3: \"1,abc\": list element \"abc\" is not a number"},
      {"Staff", 6, "1;800", "list element \"1;800\" is not an integer"},
      {"Staff", 6, "1", "needs the obtain type and the price"},
      {"Staff", 6, "", "needs the obtain type and the price"},
      {"Staff", 11, "硬币,100", "idle reward \"硬币,100\" needs a currency, an amount and a rate"},
      {"Staff", 11, "硬币,lots,30%", "the amount \"lots\" is not an integer"},
      {"Staff", 11, "硬币,100,5%", "the rate \"5%\" does not begin with two digits"},
      {"Staff", 11, "硬币,100,100%", "the rate \"100%\" has more than two digits"},
      {"Staff", 11, "硬币,100,30%;", "idle reward \"\" needs a currency"},
      {"Staff", 11, "", "idle reward \"\" needs a currency"},
      {"PayAward", 2, "5000", "needs coins+food tickets"},
      {"PayAward", 2, "5k+20", "\"5k\" is not an integer"},
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    xlsx::Row row = FullRow(c.table);
    row[c.column] = c.cell;
    // A good row goes first, so the bad one is row 3 and the message must name the row that failed
    // rather than simply the first.
    FixtureBook().Table(c.table, {FullRow(c.table), row}).Write(dir.File("e.xlsx"));
    eng::LogCapture log;
    // The row count is of no interest here, only the message; a read that succeeds gives "no
    // error" and fails the search below.
    std::string message = ImportMessage([&] { fixture::CountRows(dir.File("e.xlsx"), c.table); });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.table << " \"" << c.cell << "\": " << message;
    EXPECT_NE(message.find(dir.File("e.xlsx")), std::string::npos) << message;
    EXPECT_NE(message.find("row 3"), std::string::npos) << message;  // the second row under the header
  }
}

TEST(RowRulesTest, EmptyListCellWarnsWithItsOwnText) {
  testsupport::TempDir dir;
  xlsx::Row level = FullRow("Restaurant");
  // Index 12 is the seed rate list. Being empty is allowed there: the row stays and the list is
  // empty, with a warning.
  level[12] = "";
  FixtureBook().Table("Restaurant", {level}).Write(dir.File("f.xlsx"));
  eng::LogCapture log;
  auto levels = ExcelRead::GetExcelData<RestaurantData>(dir.File("f.xlsx"), "Restaurant");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_TRUE(levels[0].seedRate.empty());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ToFloatArray error -> row is empty"));

  xlsx::Row staff = FullRow("Staff");
  staff[6] = "";
  FixtureBook().Table("Staff", {staff}).Write(dir.File("g.xlsx"));
  // The empty cell first warns and then fails the table, because the obtain type and the price are
  // required. The helper absorbs that error, as only the warning is checked here.
  ImportMessage([&] { fixture::CountRows(dir.File("g.xlsx"), "Staff"); });
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ToIntArray error -> row is empty"));
}

TEST(RowRulesTest, MissingWorkbookOrSheetFails) {
  testsupport::TempDir dir;
  std::string missing = dir.File("nothing.xlsx");
  // The error must contain the full path, so that the author can tell which file was not found.
  EXPECT_NE(ImportMessage([&] { fixture::CountRows(missing, "Dish"); }).find(missing), std::string::npos);
  // Three sheets end at index 2, while Crop is looked up at index 12.
  FixtureBook(3).Write(dir.File("short.xlsx"));
  EXPECT_NE(
      ImportMessage([&] { fixture::CountRows(dir.File("short.xlsx"), "Crop"); }).find("has no sheet 12"),
      std::string::npos);
}
