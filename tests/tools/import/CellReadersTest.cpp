/*
 * Checks how raw cell text becomes numbers, booleans, lists and a font character set. Rows are
 * built in memory and wrapped in a SheetRow with a made-up place, so the readers can name the cell
 * in their warnings, which a LogCapture collects. A bad single number gives zero and a warning,
 * while a bad list element throws. The last test goes through a workbook file instead, since it
 * reads characters from a whole book.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/tools/import/FixtureBook.h"
#include "tests/tools/support/TempDir.h"
#include "tools/import/ExcelExtensions.h"
#include "tools/import/ExcelRead.h"
#include "tools/import/ImportError.h"
#include "tools/import/StringExtensions.h"

namespace {
// The sheet number is printed as given, but a SheetRow's row index counts from 0 and is printed
// plus one: index 3 appears as "row 4" and "A4" below.
const SheetPlace kPlace{"Config.xlsx", 4, "Staff"};
}

TEST(CellReadersTest, NumbersParseStrictlyOrWarnAndGiveZero) {
  struct Case {
    std::string text;
    int asInt;
    float asFloat;
    bool intOk, floatOk;
  };
  // Int and float are judged apart: "2147483648" is one past the largest int, so only the float
  // read succeeds, and "1e3" is a float but no integer. Surrounding spaces and a plus sign are
  // accepted, trailing letters are not.
  const std::vector<Case> cases = {
      {"35", 35, 35.0f, true, true},    {"-7", -7, -7.0f, true, true},
      {" +12 ", 12, 12.0f, true, true}, {"2.5", 0, 2.5f, false, true},
      {"1e3", 0, 1000.0f, false, true}, {"", 0, 0.0f, false, false},
      {"12abc", 0, 0.0f, false, false}, {"2147483648", 0, 2147483648.0f, false, true},
      {"inf", 0, 0.0f, false, false},   {"0x10", 0, 0.0f, false, false},
  };
  for (const Case& c : cases) {
    xlsx::Row cells = {c.text};
    SheetRow row(cells, kPlace, 3);
    // A new capture for each case, so a warning from one text cannot satisfy the check for the
    // next.
    eng::LogCapture log;
    EXPECT_EQ(ExcelExtensions::ToInt(row, 0), c.asInt) << c.text;
    EXPECT_FLOAT_EQ(ExcelExtensions::ToFloat(row, 0), c.asFloat) << c.text;
    EXPECT_EQ(log.Contains(eng::LogLevel::Warning, " ToInt array error -> row is empty"), !c.intOk) << c.text;
    EXPECT_EQ(log.Contains(eng::LogLevel::Warning, " ToFloat array error -> row is empty"), !c.floatOk)
        << c.text;
  }
  xlsx::Row cells = {"-1", "4000000000"};
  SheetRow row(cells, kPlace, 3);
  eng::LogCapture log;
  EXPECT_EQ(ExcelExtensions::ToUint(row, 0), 0u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning,
                           "to uint array error -> row is empty (Config.xlsx, sheet 4 \"Staff\", row 4, "
                           "cell A4: \"-1\")"));
  // Above the signed limit of 2147483647 but within 32 unsigned bits, so the unsigned read must
  // not go through int.
  EXPECT_EQ(ExcelExtensions::ToUint(row, 1), 4000000000u);
  EXPECT_TRUE(ExcelExtensions::ToBool(row, 0, "-1"));
  // The comparison is exact: one trailing space makes it false.
  EXPECT_FALSE(ExcelExtensions::ToBool(row, 0, "-1 "));
}

TEST(CellReadersTest, ListsSplitAtTheSeparator) {
  xlsx::Row cells = {"1,2,3", "", "a;;b", "7,-1"};
  SheetRow row(cells, kPlace, 2);
  eng::LogCapture log;
  EXPECT_EQ(ExcelExtensions::ToIntArray(row, 0, ','), (std::vector<int>{1, 2, 3}));
  // The empty piece between the two separators is kept, so later elements hold their positions.
  EXPECT_EQ(ExcelExtensions::ToStringArray(row, 2, ';'), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(ExcelExtensions::ToFloatArray(row, 0, ','), (std::vector<float>{1, 2, 3}));

  for (std::size_t column : {1, 9}) {  // empty cell, and a column past the row's end
    // Without this, the warnings for column 1 would also satisfy the checks for column 9.
    log.Clear();
    EXPECT_FALSE(ExcelExtensions::ToIntArray(row, column, ','));
    EXPECT_FALSE(ExcelExtensions::ToUintArray(row, column, ','));
    EXPECT_FALSE(ExcelExtensions::ToStringArray(row, column, ','));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ToIntArray error -> row is empty"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ToUintArray error -> row is empty"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ToStringArray -> row is empty"));
  }
  // A filled list with one bad element throws, unlike an empty cell, which only warns and gives no
  // list.
  EXPECT_THROW(ExcelExtensions::ToUintArray(row, 3, ','), ImportError);
  // The parsers beneath know no cell, so they throw std::invalid_argument rather than ImportError.
  EXPECT_THROW(ExcelExtensions::StringToInt({"1", "x"}), std::invalid_argument);
  EXPECT_THROW(StringExtensions::ParseUint("-3"), std::invalid_argument);
  EXPECT_EQ(StringExtensions::ParseLong("5000000000"), 5000000000LL);
}

TEST(CellReadersTest, NullRowLooksAtTheGivenColumnsOnly) {
  xlsx::Row cells = {"", "", "x"};
  SheetRow row(cells, kPlace, 1);
  // The second argument is a count of leading columns: 2 looks at A and B and misses the "x" in C,
  // 3 finds it, and 0 looks at nothing and so counts as empty.
  EXPECT_TRUE(ExcelExtensions::IsNullRow(row, 2));
  EXPECT_FALSE(ExcelExtensions::IsNullRow(row, 3));
  EXPECT_TRUE(ExcelExtensions::IsNullRow(row, 0));
  xlsx::Row none;
  EXPECT_TRUE(ExcelExtensions::IsNullRow(SheetRow(none, kPlace, 1), 5));
}

TEST(CellReadersTest, FontCharactersKeepIdeographsAndPunctuationOnce) {
  struct Case {
    char32_t c;
    bool save;
  };
  // The ideograph range is tested at both edges: 0x4E00 and 0x9FBB are in, and their outer
  // neighbours are out.
  for (const Case& c : {Case{0x4E00, true}, Case{0x9FBB, true}, Case{0x9FBC, false}, Case{0x4DFF, false},
                        Case{U'。', true}, Case{U',', true}, Case{U'!', true}, Case{U'\n', false},
                        Case{U'\r', false}, Case{U'A', false}, Case{U' ', false}, Case{U'ệ', false}})
    EXPECT_EQ(ExcelRead::CharIsSave(c.c), c.save) << static_cast<unsigned>(c.c);

  testsupport::TempDir dir;
  // The empty middle row must not end the reading, since 三 and 五 stand below it.
  fixture::FixtureBook(1)
      .Rows(0, {{"菜单", "川菜, 12!"}, {}, {"三五５½〇", "川\n菜"}})
      .Write(dir.File("t.xlsx"));
  // Starting with 单 shows that characters already in the list are kept in front and not added
  // again; new ones follow in the order they are first met.
  std::vector<char32_t> chars = {U'单'};
  std::vector<char32_t>& result = ExcelRead::GetExcelChars(dir.File("t.xlsx"), chars);
  EXPECT_EQ(&result, &chars);
  // The header ("header") is not read; numerals of every kind are left out, 三 and 五 are not numerals.
  EXPECT_EQ(chars, (std::vector<char32_t>{U'单', U'菜', U'川', U',', U'!', U'三', U'五'}));
}
