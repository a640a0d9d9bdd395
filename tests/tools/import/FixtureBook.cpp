/*
 * Supplies the importer tests with workbooks and with the row data to fill them. A book starts as
 * sheets holding only a header, gets its rows through Rows, Table or FillAll, and reaches disk
 * with Write. A sheet's position in the name list is its index in the main workbook, and the
 * constructor, the index lookup and FillAll all rely on that order. CountRows goes the other way,
 * reading a written table back through the importer with the row type that fits its name.
 */
#include "tests/tools/import/FixtureBook.h"

#include <map>
#include <stdexcept>

#include "tools/import/ExcelRead.h"
#include "tools/xlsx/WorkbookWriter.h"

namespace fixture {

namespace {
// The order is the sheet order, so moving a name moves its table. "Notes" at index 11 is no table:
// it has no full row and is skipped wherever tables are looked up or filled.
const char* kSheetNames[] = {"Restaurant", "Dish",  "DecorationPart", "Decoration",  "Staff",
                             "Guest",      "Task",  "OnLineAward",    "PayAward",    "Cloth",
                             "SignIn",     "Notes", "Crop",           "Achievement", "Selection"};
}

// 26 cells reach from A to Z, as wide as the Dish row, the widest one.
xlsx::Row Header() { return xlsx::Row(26, "header"); }

// Cells hold the raw text an author would type, so list, percent and currency cells are still
// unconverted. The row is returned by value, and a test may spoil single cells without touching
// the shared map.
xlsx::Row FullRow(const std::string& table) {
  static const std::map<std::string, xlsx::Row> rows = {
      {"Restaurant",
       {"3", "Bistro", "level_1", "35", "4", "100", "200", "300", "5000", "60", "15", "25", "1,2.5,0",
        "1.5"}},
      {"Dish", {"7",  "cc_mpdf",  "Mapo tofu", "Hot", "Staple", "Hunan Cuisine",
                "2",  "150",      "2.5",       "1",   "120",    "-2.5",
                "2",  "220",      "10",        "3",   "320",    "11.49",
                "4",  "420",      "12.5",      "5",   "8",      "粮票",
                "90", "dish_mpdf"}},
      {"DecorationPart", {"Increase cleaning speed", "1", "Kitchen", "sink", "d1", "d2", "d3"}},
      {"Decoration",
       {"d1", "Pine table", "0", "none", "粮票", "300", "Bếp", "table", "4.5", "Sturdy",
        "Tăng tốc độ phục vụ", "12", "icon_d1", "3"}},
      {"Staff", {"fwy_01",   "Lin",    "Quick",
                 "Doorway",  "waiter", "serves",
                 "1,800",    "3",      "Increased speed of service",
                 "12.5",     "20.5",   "硬币,100,30%;粮票,5,70",
                 "10",       "4",      "200",
                 "50",       "3",      "2",
                 "staff_01", "c1",     "c2",
                 "1"}},
      {"Guest", {"1", "Student", "1,3", "guest_a"}},
      {"Task", {"1", "Buy a dish", "购买菜谱", "cc_mpdf", "粮票", "20"}},
      {"OnLineAward", {"2", "300", "粮票", "5"}},
      {"PayAward", {"A", "pack_a", "5000000000+20", "2", "600", "ignored", "1", "3", "4"}},
      {"Cloth", {"c1", "fwy_01", "icon_c1", "7"}},
      {"SignIn", {"day1", "硬币", "500"}},
      {"Crop", {"2", "Carrot", "0", "60", "15", "30"}},
      {"Achievement", {"5", "Earn coins", "银币获取", "提升", "100", "硬币", "50", "3"}},
      {"Selection", {"1", "0", "100", "粮票", "10", "5", "20", "1", "3", "Good"}},
      {"Language", {"gg_sb", "广告失败", "Ad failed", "Quảng cáo lỗi"}},
      {"AdLevel", {"1", "500"}},
  };
  // Throws std::out_of_range for a name without a row, "Notes" included.
  return rows.at(table);
}

std::size_t SheetIndex(const std::string& table) {
  // These two each have a workbook with one sheet, so their index is 0, the same as Restaurant in
  // the main workbook. The caller has to pick the right sheet count.
  if (table == "Language" || table == "AdLevel") return 0;
  for (std::size_t i = 0; i < 15; ++i)
    if (table == kSheetNames[i] && i != 11) return i;
  throw std::invalid_argument("no table " + table);
}

// Takes the first sheetCount names, so it must not exceed the 15 in the list. A count of 3 gives
// Restaurant, Dish and DecorationPart, which serves as a workbook with sheets missing. A single
// sheet is called "Sheet1" instead.
FixtureBook::FixtureBook(std::size_t sheetCount) {
  for (std::size_t i = 0; i < sheetCount; ++i)
    sheets_.push_back(xlsx::Sheet{sheetCount == 1 ? "Sheet1" : kSheetNames[i], {Header()}});
}

FixtureBook& FixtureBook::Rows(std::size_t index, const std::vector<xlsx::Row>& rows) {
  // An index beyond the book throws std::out_of_range.
  xlsx::Sheet& sheet = sheets_.at(index);
  // Starting again from the header makes a second call replace the earlier rows instead of adding
  // to them.
  sheet.rows = {Header()};
  sheet.rows.insert(sheet.rows.end(), rows.begin(), rows.end());
  return *this;
}

// A book with one sheet is filled with the Language row, so an AdLevel book has to set its row
// through Rows or Table. Index 11 is left with its header, because FullRow would throw for it.
FixtureBook& FixtureBook::FillAll() {
  for (std::size_t i = 0; i < sheets_.size(); ++i)
    if (i != 11) Rows(i, {FullRow(sheets_.size() == 1 ? "Language" : kSheetNames[i])});
  return *this;
}

void FixtureBook::Write(const std::string& path) const { xlsx::WorkbookWriter::Write(path, sheets_); }

// The row type is a template argument and must be known at compile time, so each name needs its
// own branch here. A new table needs one too, with its matching type, or the read comes back
// empty. An ImportError passes through to the caller.
std::size_t CountRows(const std::string& path, const std::string& name) {
  if (name == "Restaurant") return ExcelRead::GetExcelData<RestaurantData>(path, name).size();
  if (name == "Dish") return ExcelRead::GetExcelData<DishData>(path, name).size();
  if (name == "DecorationPart") return ExcelRead::GetExcelData<DecorationPartData>(path, name).size();
  if (name == "Decoration") return ExcelRead::GetExcelData<DecorationData>(path, name).size();
  if (name == "Staff") return ExcelRead::GetExcelData<StaffData>(path, name).size();
  if (name == "Guest") return ExcelRead::GetExcelData<GuestData>(path, name).size();
  if (name == "Task") return ExcelRead::GetExcelData<TaskData>(path, name).size();
  if (name == "OnLineAward") return ExcelRead::GetExcelData<OnLineData>(path, name).size();
  if (name == "PayAward") return ExcelRead::GetExcelData<PayAwardData>(path, name).size();
  if (name == "Cloth") return ExcelRead::GetExcelData<ClothData>(path, name).size();
  if (name == "SignIn") return ExcelRead::GetExcelData<SignInData>(path, name).size();
  if (name == "Crop") return ExcelRead::GetExcelData<CropData>(path, name).size();
  if (name == "Achievement") return ExcelRead::GetExcelData<AchievementData>(path, name).size();
  if (name == "Selection") return ExcelRead::GetExcelData<SelectionData>(path, name).size();
  if (name == "Language") return ExcelRead::GetExcelData<LanguageData>(path, name).size();
  if (name == "AdLevel") return ExcelRead::GetExcelData<AdLevelData>(path, name).size();
  // Throwing keeps a mistyped name from looking like a table with no rows.
  throw std::invalid_argument("no table " + name);
}

}  // namespace fixture
