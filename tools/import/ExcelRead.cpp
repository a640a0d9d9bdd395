/*
 * Turns sheets of an xlsx workbook into typed table rows. GetExcelData matches the table name
 * against the row type, OpenSheet loads the sheet, and the table's reader passes ReadRows a lambda
 * that builds one record from one SheetRow. ReadRows decides where the table ends and notes the
 * sheet row of each record, so records and row numbers stay parallel. The table list macro ties
 * row type, name, sheet index and reader together, so a new table starts with an entry there.
 * GetExcelChars runs the same row loop to collect characters instead of records.
 */
#include "tools/import/ExcelRead.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/format/DataTool.h"
#include "engine/base/Log.h"
#include "tools/import/ExcelExtensions.h"
#include "tools/import/ImportError.h"
#include "tools/import/SheetRow.h"
#include "tools/import/StringExtensions.h"
#include "tools/import/UnicodeClasses.h"
#include "tools/xlsx/Workbook.h"
#include "tools/xlsx/XlsxError.h"

using E = ExcelExtensions;

// Every table the importer reads: its row type, name, sheet index in its workbook and reader.
// The one list the table names, the sheet places and the instantiations below are made from.
// Sheet 11 of the configuration workbooks feeds no table; the texts and the ad levels have
// workbooks of their own.
#define IC_IMPORT_TABLES(X)                                   \
  X(RestaurantData, "Restaurant", 0, GetRestaurant)           \
  X(DishData, "Dish", 1, GetDish)                             \
  X(DecorationPartData, "DecorationPart", 2, GetDecorationPart) \
  X(DecorationData, "Decoration", 3, GetDecoration)           \
  X(StaffData, "Staff", 4, GetStaff)                          \
  X(GuestData, "Guest", 5, GetGuest)                          \
  X(TaskData, "Task", 6, GetTask)                             \
  X(OnLineData, "OnLineAward", 7, GetOnLineAward)             \
  X(PayAwardData, "PayAward", 8, GetPayAward)                 \
  X(ClothData, "Cloth", 9, GetCloth)                          \
  X(SignInData, "SignIn", 10, GetSignIn)                      \
  X(CropData, "Crop", 12, GetCrop)                            \
  X(AchievementData, "Achievement", 13, GetAchievement)       \
  X(SelectionData, "Selection", 14, GetSelection)             \
  X(LanguageData, "Language", 0, GetLanguage)                 \
  X(AdLevelData, "AdLevel", 0, GetAdLevel)

namespace {

// Leaves a comma after the last name too, which an array initializer allows.
#define IC_TABLE_NAME(Type, tableName, sheetIndex, reader) tableName,
// Lets GetExcelData tell a name that is no table at all from one that belongs to another row type.
constexpr const char* kTableNames[] = {IC_IMPORT_TABLES(IC_TABLE_NAME)};
#undef IC_TABLE_NAME

// Where a table's rows end.
enum class RowRule {
  StopAtEmptyFirstCell,  // the first row whose column 0 is empty ends the table
  StopAtEmptyRow,        // the first entirely empty row ends it
  SkipEmptyRow,          // entirely empty rows are passed over; the sheet's end ends it
};

// Where the table of `sheet` ends at row `end` (0-based): that is an error when anything
// is filled below it, since those rows would be dropped without a word.
void CheckNothingAfter(const xlsx::Sheet& sheet, const SheetPlace& place, std::size_t end, std::size_t columns,
                       const char* why) {
  // Starts at the ending row itself, not below it: when an empty cell A ended the table, the other
  // cells of that same row may still be filled.
  for (std::size_t r = end; r < sheet.RowCount(); ++r) {
    SheetRow row(sheet.rows[r], place, r);
    if (E::IsNullRow(row, columns)) continue;
    const std::string at = place.file + ", sheet " + std::to_string(place.sheet) + " \"" + place.sheetName + "\"";
    // Reached only under StopAtEmptyFirstCell, because StopAtEmptyRow calls this with a row
    // already found empty.
    if (r == end)
      throw ImportError(at + ", row " + std::to_string(end + 1) + ": " + why + " ends the table here, but the row is not empty");
    // Both numbers are raised by 1 to match the spreadsheet's own numbering: end = 5 and r = 8
    // report that row 6 ends the table and row 9 is filled.
    throw ImportError(at + ", row " + std::to_string(end + 1) + ": " + why + " ends the table early: row " +
                      std::to_string(r + 1) + " below it is filled (remove the gap or the rows below)");
  }
}

// Row 0 is the header; rows are read from 1 on, in order.
template <class T, class ReadRow>
std::vector<T> ReadRows(const xlsx::Sheet& sheet, const SheetPlace& place, RowRule rule,
                        std::vector<std::size_t>& rows, ReadRow readRow) {
  // out and rows grow together: out[i] was read from sheet row rows[i]. Nothing is cleared here,
  // so the caller passes an empty rows to keep the two aligned.
  std::vector<T> out;
  const std::size_t columns = sheet.ColumnCount();
  // A sheet with no rows, or with the header alone, never enters the loop and gives an empty
  // table.
  for (std::size_t r = 1; r < sheet.RowCount(); ++r) {
    SheetRow row(sheet.rows[r], place, r);
    // Looks at column 0 alone. A row with an empty cell A but other cells filled is therefore
    // neither read nor dropped: CheckNothingAfter throws for it.
    if (rule == RowRule::StopAtEmptyFirstCell && row.Cell(0).empty()) {
      CheckNothingAfter(sheet, place, r, columns, "an empty cell A");
      break;
    }
    if (E::IsNullRow(row, columns)) {
      if (rule == RowRule::StopAtEmptyRow) {
        CheckNothingAfter(sheet, place, r, columns, "an empty row");
        break;
      }
      // A skipped row leaves a gap in the recorded numbers: with sheet row 3 blank, rows holds 1,
      // 2, 4. Callers must not derive the sheet row from a record's position.
      if (rule == RowRule::SkipEmptyRow) continue;
    }
    // The record is built before either list grows, so a reader that throws leaves no row number
    // without a record.
    out.push_back(readRow(row));
    rows.push_back(r);
  }
  return out;
}

// An int cell divided by 100.0, as a float ("35" -> 0.35).
float Hundredths(const SheetRow& row, std::size_t column) {
  // The divisor is a double on purpose: dividing by the integer 100 would turn 35 into 0. The cell
  // itself is read as an int, so a fraction such as "12.5" does not belong in these columns.
  return static_cast<float>(E::ToInt(row, column) / 100.0);
}

// A float cell rounded to the nearest integer, halves away from zero (2.5 -> 3, -2.5 -> -3).
int Rounded(const SheetRow& row, std::size_t column) {
  // Widening to double is exact, and a double holds both int limits exactly, so the range test
  // below compares true values.
  double value = std::round(static_cast<double>(E::ToFloat(row, column)));
  // Must come before the cast, since converting an out-of-range double to int is undefined. A cell
  // of 3000000000 is refused here.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw ImportError(row.WhereWithText(column) + ": the number is too large for an integer");
  return static_cast<int>(value);
}

// Hands out a reference, not a copy. A column past the end of a short row reads as empty text, so
// readers need no width check for text columns.
const std::string& Text(const SheetRow& row, std::size_t column) { return row.Cell(column); }

// Idle rewards: "currency,amount,rate;..." where the rate's first two characters are a
// percentage ("硬币,100,30%" -> Coin, 100, 0.30).
std::vector<MoyuAward> MoyuAwards(const SheetRow& row, std::size_t column) {
  std::vector<MoyuAward> awards;
  // Split keeps empty pieces, so a trailing ';' yields an empty last entry, which fails the
  // three-part check below instead of being ignored.
  for (const std::string& entry : E::Split(row.Cell(column), ';')) {
    std::string where = row.WhereWithText(column) + ": idle reward \"" + entry + "\"";
    // Parts after the third are ignored.
    std::vector<std::string> parts = E::Split(entry, ',');
    if (parts.size() < 3)
      throw ImportError(where + " needs a currency, an amount and a rate (e.g. 硬币,100,30%)");
    MoyuAward award;
    award.awardType = DataTool::StringToCurrency(parts[0]);
    // Parsed with the Try form so that a bad amount stops the import with its place in the sheet,
    // rather than reading as 0 the way E::ToInt does.
    std::optional<int> amount = StringExtensions::TryParseInt(parts[1]);
    if (!amount) throw ImportError(where + ": the amount \"" + parts[1] + "\" is not an integer");
    award.award = *amount;
    const std::string& rate = parts[2];
    // Checks the length first, so a short rate gives false instead of reading past its end. "5%"
    // is refused because its second character is no digit; it has to be written "05%".
    auto digit = [&](std::size_t i) { return i < rate.size() && rate[i] >= '0' && rate[i] <= '9'; };
    if (!digit(0) || !digit(1))
      throw ImportError(where + ": the rate \"" + rate + "\" does not begin with two digits");
    // Only two digits are read: "100%" would silently become 0.10, so it is refused.
    if (digit(2)) throw ImportError(where + ": the rate \"" + rate + "\" has more than two digits");
    // The checks above guarantee two decimal digits, so the result lies between 0.00 and 0.99:
    // "30%" gives "30", then 30, then 0.30.
    award.rate = static_cast<float>(StringExtensions::ParseInt(rate.substr(0, 2)) / 100.0);
    awards.push_back(award);
  }
  return awards;
}

}  // namespace

// Each table's name, sheet index and reader.
#define IC_TABLE_PLACE(Type, tableName, sheetIndex, reader)   \
  template <>                                                  \
  struct ExcelRead::Table<Type> {                              \
    static constexpr const char* name = tableName;             \
    static constexpr std::size_t sheet = sheetIndex;           \
    static constexpr auto read = &ExcelRead::reader;           \
  };
// The specializations must precede the instantiations further down that use them. They sit outside
// the unnamed namespace because a member template is specialized in the namespace enclosing its
// class. Table has no general definition, so a row type absent from the list does not compile.
IC_IMPORT_TABLES(IC_TABLE_PLACE)
#undef IC_TABLE_PLACE

namespace {

// Loads one sheet and fills place, which later error messages quote. The sheet is returned by
// value and the workbook object is gone once this returns.
xlsx::Sheet OpenSheet(const std::string& filePath, std::size_t index, SheetPlace& place) {
  try {
    xlsx::Workbook book(filePath);
    xlsx::Sheet sheet = book.ReadSheet(index);
    // Set only after the sheet was read, since the sheet's name comes from it.
    place = SheetPlace{filePath, index, sheet.name};
    return sheet;
  } catch (const xlsx::XlsxError& e) {
    // Passes the text on under the importer's own exception type, so callers handle an unreadable
    // workbook and a bad cell alike.
    throw ImportError(e.what());
  }
}

}  // namespace

// Both name checks run before the file is opened, so a wrong name costs no workbook read and
// cannot throw for a missing file.
template <class T>
std::vector<T> ExcelRead::GetExcelData(const std::string& filePath, const std::string& name,
                                       std::vector<std::size_t>* sheetRows) {
  // An unknown name gives an empty result without a log entry. A known name with the wrong T, such
  // as "Staff" with DishData, is logged below.
  if (std::find(std::begin(kTableNames), std::end(kTableNames), name) == std::end(kTableNames)) return {};
  if (name != Table<T>::name) {
    eng::Log::Error("GetExcelData: table \"" + name + "\" does not hold rows of table \"" + Table<T>::name +
                    "\"");
    return {};
  }
  // SheetRow keeps pointers to the cells and to place, so both stay alive here for the whole read.
  SheetPlace place;
  xlsx::Sheet sheet = OpenSheet(filePath, Table<T>::sheet, place);
  Rows rows;
  std::vector<T> data = Table<T>::read(sheet, place, rows);
  // Replaces the caller's list rather than adding to it. On the early returns above, or when the
  // reader throws, the list keeps its old contents.
  if (sheetRows != nullptr) *sheetRows = std::move(rows);
  return data;
}

#define IC_TABLE_INSTANCE(Type, tableName, sheetIndex, reader) \
  template std::vector<Type> ExcelRead::GetExcelData<Type>(const std::string&, const std::string&, \
                                                           std::vector<std::size_t>*);
// The template's body is visible only in this source file, so other sources link against these
// explicit instantiations, one for each entry of the list.
IC_IMPORT_TABLES(IC_TABLE_INSTANCE)
#undef IC_TABLE_INSTANCE

std::vector<RestaurantData> ExcelRead::GetRestaurant(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                     Rows& rows) {
  return ReadRows<RestaurantData>(sheet, place, RowRule::SkipEmptyRow, rows, [](const SheetRow& row) {
    RestaurantData d;
    d.level = E::ToInt(row, 0);
    d.name = Text(row, 1);
    d.icon = Text(row, 2);
    d.account = Hundredths(row, 3);
    d.offline = E::ToInt(row, 4);
    d.facilityScore = E::ToInt(row, 5);
    d.serveScore = E::ToInt(row, 6);
    d.foodScore = E::ToInt(row, 7);
    d.coin = E::ToInt(row, 8);
    d.food = E::ToInt(row, 9);
    d.rubishRate = Hundredths(row, 10);
    d.rubishCost = E::ToInt(row, 11);
    // An empty cell gives an empty list here, while an element that does not parse throws.
    d.seedRate = E::ToFloatArray(row, 12, ',').value_or(std::vector<float>{});
    d.offlineAward = E::ToFloat(row, 13);
    return d;
  });
}

std::vector<DishData> ExcelRead::GetDish(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows) {
  // A row without an order number but with other cells filled is still read; only a wholly empty
  // row ends this table.
  return ReadRows<DishData>(sheet, place, RowRule::StopAtEmptyRow, rows, [](const SheetRow& row) {
    DishData d;
    d.order = E::ToInt(row, 0);
    d.id = Text(row, 1);
    d.name = Text(row, 2);
    d.describe = Text(row, 3);
    // The cell text is kept beside the value converted from it; the dish system below is handled
    // the same way.
    d.foodTypeStr = Text(row, 4);
    d.foodType = DataTool::StringToDish(d.foodTypeStr);
    d.dishSystemStr = Text(row, 5);
    d.dishSystem = DataTool::StringToDishSystem(d.dishSystemStr);
    d.level = E::ToInt(row, 6);
    d.buyPrice = E::ToInt(row, 7);
    // Five triples (sold price, score, cost of the next level); the last has no cost.
    d.upgradePrice[0] = 0;
    // Pass i reads from column 8 + 3 * i: pass 0 takes columns 8, 9 and 10, pass 4 takes 20 and
    // 21. A third cell in pass 4 would be column 22, which is the make time.
    for (std::size_t i = 0; i < 5; ++i) {
      d.soldPrice[i] = Rounded(row, 8 + 3 * i);
      d.scores[i] = E::ToInt(row, 9 + 3 * i);
      // Shifted by one slot: the cost in column 10 goes to upgradePrice[1], the one in column 19
      // to upgradePrice[4]. Slot 0 has no cell and is set above.
      if (i < 4) d.upgradePrice[i + 1] = E::ToInt(row, 10 + 3 * i);
    }
    d.makeTime = E::ToInt(row, 22);
    d.unlockCurrency = DataTool::StringToCurrency(Text(row, 23));
    d.unlockPrice = E::ToInt(row, 24);
    d.dishIcon = Text(row, 25);
    return d;
  });
}

std::vector<DecorationPartData> ExcelRead::GetDecorationPart(const xlsx::Sheet& sheet,
                                                             const SheetPlace& place, Rows& rows) {
  return ReadRows<DecorationPartData>(sheet, place, RowRule::SkipEmptyRow, rows, [](const SheetRow& row) {
    DecorationPartData d;
    d.func = DataTool::StringToDecorationFunc(Text(row, 0));
    // The sheet numbers slots from 1.
    int type = E::ToInt(row, 1);
    // The smallest int has no predecessor, so the subtraction below would overflow.
    if (type == std::numeric_limits<int>::min())
      throw ImportError(row.WhereWithText(1) + ": slot number out of range");
    d.type = type - 1;
    d.room = DataTool::StringToRoom(Text(row, 2));
    d.part = Text(row, 3);
    // Not taken from the sheet; each part starts at 0.
    d.pos = 0;
    // The size of the array sets how many columns are read from column 4 on, so resizing it
    // changes the sheet layout expected here.
    for (std::size_t k = 0; k < d.decorationes.size(); ++k) d.decorationes[k] = Text(row, 4 + k);
    return d;
  });
}

std::vector<DecorationData> ExcelRead::GetDecoration(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                     Rows& rows) {
  return ReadRows<DecorationData>(sheet, place, RowRule::SkipEmptyRow, rows, [](const SheetRow& row) {
    DecorationData d;
    d.id = Text(row, 0);
    d.name = Text(row, 1);
    d.unlock = Text(row, 2);
    d.unlockDescribe = Text(row, 3);
    d.currency = DataTool::StringToCurrency(Text(row, 4));
    d.price = E::ToInt(row, 5);
    d.room = DataTool::StringToRoom(Text(row, 6));
    d.part = Text(row, 7);
    // Rounded accepts a fractional cell, so 2.5 is stored as 3; ToInt is meant for whole numbers.
    d.score = Rounded(row, 8);
    d.describe = Text(row, 9);
    d.decorationFuncStr = Text(row, 10);
    d.decorationFunc = DataTool::StringToDecorationFunc(d.decorationFuncStr);
    d.funcValue = Hundredths(row, 11);
    d.icon = Text(row, 12);
    d.roomLevelUnlock = E::ToInt(row, 13);
    return d;
  });
}

std::vector<StaffData> ExcelRead::GetStaff(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows) {
  return ReadRows<StaffData>(sheet, place, RowRule::StopAtEmptyRow, rows, [](const SheetRow& row) {
    StaffData d;
    d.id = Text(row, 0);
    d.name = Text(row, 1);
    d.describe = Text(row, 2);
    d.room = DataTool::StringToRoom(Text(row, 3));
    d.type = Text(row, 4);
    d.duty = Text(row, 5);
    // "obtain type,price"; a missing part would leave the staff member unbuyable or free.
    std::vector<int> obtain = E::ToIntArray(row, 6, ',').value_or(std::vector<int>{});
    // An empty cell arrives here as an empty list, so it fails the same check as a cell with one
    // number.
    if (obtain.size() < 2)
      throw ImportError(row.WhereWithText(6) + ": needs the obtain type and the price (e.g. 0,500)");
    // "0,500" gives obtain type 0 and price 500; further numbers are ignored.
    d.getType = obtain[0];
    d.price = obtain[1];
    d.speed = static_cast<float>(E::ToInt(row, 7));
    d.funcStr = Text(row, 8);
    d.func = DataTool::StringToDecorationFunc(d.funcStr);
    // Read as a float before dividing, unlike Hundredths, so "12.5" keeps its fraction and becomes
    // 0.125.
    d.work = static_cast<float>(E::ToFloat(row, 9) / 100.0);
    d.moyuTime = E::ToFloat(row, 10);
    d.moyuAwards = MoyuAwards(row, 11);
    d.score = E::ToInt(row, 12);
    d.serveTime = E::ToInt(row, 13);
    d.upgradePrice = E::ToInt(row, 14);
    d.upgradeLevel = E::ToInt(row, 15);
    d.upgradeWorkLevel = Hundredths(row, 16);
    d.upgradeScoreLevel = E::ToInt(row, 17);
    d.icon = Text(row, 18);
    d.defaultCloth = Text(row, 19);
    d.cloth = Text(row, 20);
    d.typeIcon = E::ToInt(row, 21);
    return d;
  });
}

std::vector<GuestData> ExcelRead::GetGuest(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows) {
  return ReadRows<GuestData>(sheet, place, RowRule::StopAtEmptyFirstCell, rows, [](const SheetRow& row) {
    GuestData d;
    d.id = E::ToInt(row, 0);
    d.name = Text(row, 1);
    std::vector<int> order = E::ToIntArray(row, 2, ',').value_or(std::vector<int>{});
    // Exactly two numbers are required, stricter than the staff obtain cell: both "3" and "1,2,3"
    // are refused.
    if (order.size() != 2)
      throw ImportError(row.WhereWithText(2) +
                        ": needs the least and the most dishes a guest orders (e.g. 1,3)");
    d.orderNum = {order[0], order[1]};
    d.res = Text(row, 3);
    return d;
  });
}

std::vector<TaskData> ExcelRead::GetTask(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows) {
  // Column 0 holds the id, so a task with a blank id ends the table, and filled rows from there on
  // raise an error.
  return ReadRows<TaskData>(sheet, place, RowRule::StopAtEmptyFirstCell, rows, [](const SheetRow& row) {
    TaskData d;
    d.id = E::ToInt(row, 0);
    d.describe = Text(row, 1);
    d.type = DataTool::StringToTaskType(Text(row, 2));
    d.target = Text(row, 3);
    d.currency = DataTool::StringToCurrency(Text(row, 4));
    d.currencyNum = E::ToInt(row, 5);
    return d;
  });
}

std::vector<OnLineData> ExcelRead::GetOnLineAward(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                  Rows& rows) {
  return ReadRows<OnLineData>(sheet, place, RowRule::StopAtEmptyRow, rows, [](const SheetRow& row) {
    OnLineData d;
    d.id = E::ToInt(row, 0);
    d.seconds = E::ToInt(row, 1);
    d.currency = DataTool::StringToCurrency(Text(row, 2));
    d.num = E::ToInt(row, 3);
    return d;
  });
}

std::vector<PayAwardData> ExcelRead::GetPayAward(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                 Rows& rows) {
  return ReadRows<PayAwardData>(sheet, place, RowRule::StopAtEmptyRow, rows, [](const SheetRow& row) {
    PayAwardData d;
    // Comes from the row's position in the sheet, and column 0 is not read. Inserting or moving a
    // row therefore changes the type of the rows after it. Ending at the first empty row keeps the
    // numbers free of gaps.
    d.type = static_cast<int>(row.Index()) - 1;
    d.show = Text(row, 1);
    // "coins+food tickets", each a 64-bit amount.
    std::vector<std::string> amounts = E::Split(Text(row, 2), '+');
    if (amounts.size() < 2)
      throw ImportError(row.WhereWithText(2) + ": needs coins+food tickets (e.g. 5000+20)");
    // Throws instead of falling back to 0, so a mistyped amount cannot become an empty award.
    auto amount = [&](const std::string& text) {
      std::optional<int64_t> value = StringExtensions::TryParseLong(text);
      if (!value) throw ImportError(row.WhereWithText(2) + ": \"" + text + "\" is not an integer");
      return *value;
    };
    // "5000+20" gives 5000 coins and 20 food; pieces after the second are ignored.
    d.coinNum = amount(amounts[0]);
    d.foodNum = amount(amounts[1]);
    d.couldBuyTimes = E::ToInt(row, 3);
    d.getTime = E::ToInt(row, 4);
    // Column 5 is skipped: the value before this one came from column 4.
    d.getType = E::ToInt(row, 6);
    d.popTimes = E::ToInt(row, 7);
    d.adTimes = E::ToInt(row, 8);
    return d;
  });
}

std::vector<ClothData> ExcelRead::GetCloth(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows) {
  return ReadRows<ClothData>(sheet, place, RowRule::StopAtEmptyRow, rows, [](const SheetRow& row) {
    ClothData d;
    d.id = Text(row, 0);
    d.staffId = Text(row, 1);
    d.icon = Text(row, 2);
    d.service = E::ToInt(row, 3);
    return d;
  });
}

std::vector<SignInData> ExcelRead::GetSignIn(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows) {
  return ReadRows<SignInData>(sheet, place, RowRule::StopAtEmptyRow, rows, [](const SheetRow& row) {
    SignInData d;
    // Numbered by position like the pay awards, so the order of the rows in the sheet matters.
    d.id = static_cast<int>(row.Index()) - 1;
    d.type = Text(row, 1);
    d.num = E::ToInt(row, 2);
    return d;
  });
}

std::vector<CropData> ExcelRead::GetCrop(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows) {
  // Column 0 is the needed level here, and the id sits in column 2. A level of "0" is filled text
  // and does not end the table; a blank level does.
  return ReadRows<CropData>(sheet, place, RowRule::StopAtEmptyFirstCell, rows, [](const SheetRow& row) {
    CropData d;
    d.needLevel = E::ToInt(row, 0);
    d.seedName = Text(row, 1);
    d.id = E::ToInt(row, 2);
    d.ripeTime = E::ToInt(row, 3);
    d.sold = E::ToInt(row, 4);
    d.award = E::ToInt(row, 5);
    return d;
  });
}

std::vector<AchievementData> ExcelRead::GetAchievement(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                       Rows& rows) {
  return ReadRows<AchievementData>(sheet, place, RowRule::StopAtEmptyFirstCell, rows,
                                   [](const SheetRow& row) {
                                     AchievementData d;
                                     d.id = E::ToInt(row, 0);
                                     d.describe = Text(row, 1);
                                     // Columns 2 and 3 go through two different converters and
                                     // fill two separate fields; they are not interchangeable.
                                     d.achievementType = DataTool::StringToAchievementType(Text(row, 2));
                                     d.type = DataTool::StringToAType(Text(row, 3));
                                     d.target = Text(row, 4);
                                     d.currency = DataTool::StringToCurrency(Text(row, 5));
                                     d.currencyNum = E::ToInt(row, 6);
                                     d.score = E::ToInt(row, 7);
                                     return d;
                                   });
}

std::vector<SelectionData> ExcelRead::GetSelection(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                   Rows& rows) {
  // A blank limit in these columns reads as 0 with a warning, not as "no limit".
  return ReadRows<SelectionData>(sheet, place, RowRule::StopAtEmptyFirstCell, rows, [](const SheetRow& row) {
    SelectionData d;
    d.id = E::ToInt(row, 0);
    d.minScore = E::ToInt(row, 1);
    d.maxScore = E::ToInt(row, 2);
    d.currency = DataTool::StringToCurrency(Text(row, 3));
    d.currencyNum = E::ToInt(row, 4);
    d.minEntryNum = E::ToInt(row, 5);
    d.maxEntryNum = E::ToInt(row, 6);
    d.minRank = E::ToInt(row, 7);
    d.maxRank = E::ToInt(row, 8);
    d.evaluate = Text(row, 9);
    return d;
  });
}

std::vector<LanguageData> ExcelRead::GetLanguage(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                 Rows& rows) {
  return ReadRows<LanguageData>(sheet, place, RowRule::StopAtEmptyFirstCell, rows, [](const SheetRow& row) {
    // Filled by position: columns 0 to 3 go to the first four members in declaration order, so
    // reordering LanguageData would change the mapping without a compile error.
    return LanguageData{Text(row, 0), Text(row, 1), Text(row, 2), Text(row, 3)};
  });
}

std::vector<AdLevelData> ExcelRead::GetAdLevel(const xlsx::Sheet& sheet, const SheetPlace& place,
                                               Rows& rows) {
  return ReadRows<AdLevelData>(sheet, place, RowRule::StopAtEmptyFirstCell, rows, [](const SheetRow& row) {
    // Also filled by member order, here with two ints.
    return AdLevelData{E::ToInt(row, 0), E::ToInt(row, 1)};
  });
}

// Characters already in chars stay and count as seen, so calls for several workbooks can build up
// one set. New ones are appended in the order they are first met.
std::vector<char32_t>& ExcelRead::GetExcelChars(const std::string& filePath, std::vector<char32_t>& chars) {
  SheetPlace place;
  xlsx::Sheet sheet = OpenSheet(filePath, 0, place);
  Rows rows;
  // Borrows ReadRows for its loop alone; the returned ints are dropped. Row 0 is not scanned, so
  // characters found only in the header are not collected. Blank rows do not end the scan.
  ReadRows<int>(sheet, place, RowRule::SkipEmptyRow, rows, [&](const SheetRow& row) {
    for (std::size_t c = 0; c < row.Size(); ++c)
      for (char32_t ch : UnicodeClasses::Decode(row.Cell(c)))
        if (!UnicodeClasses::IsNumber(ch) && CharIsSave(ch) &&
            std::find(chars.begin(), chars.end(), ch) == chars.end())
          chars.push_back(ch);
    // A placeholder, since ReadRows stores one value per row.
    return 0;
  });
  return chars;
}

bool ExcelRead::CharIsSave(char32_t c) {
  // Tested first, so a line break is refused whatever the punctuation test says about it.
  if (c == U'\n' || c == U'\r') return false;
  // Needed before the ideograph test because punctuation such as U+FF0C lies outside the range
  // 4E00 to 9FBB.
  if (UnicodeClasses::IsPunctuation(c)) return true;
  return IsChinese(c);
}

#undef IC_IMPORT_TABLES
