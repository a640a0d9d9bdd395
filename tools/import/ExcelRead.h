#pragma once
// Turns the sheets of the authoring workbooks into the rows of the configuration tables.
// Each table has its sheet, its column map and its rule for where the rows end; see
// design/README.md for the workbook layout.
#include <cstddef>
#include <string>
#include <vector>

#include "data/tables/AchievementData.h"
#include "data/tables/AdLevelData.h"
#include "data/tables/ClothData.h"
#include "data/tables/CropData.h"
#include "data/tables/DecorationData.h"
#include "data/tables/DecorationPartData.h"
#include "data/tables/DishData.h"
#include "data/tables/GuestData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/OnLineData.h"
#include "data/tables/PayAwardData.h"
#include "data/tables/RestaurantData.h"
#include "data/tables/SelectionData.h"
#include "data/tables/SignInData.h"
#include "data/tables/StaffData.h"
#include "data/tables/TaskData.h"

namespace xlsx {
struct Sheet;
}
struct SheetPlace;

class ExcelRead {
 public:
  // The rows of table `name` ("Restaurant", "Dish", ..., "Language", "AdLevel") from the
  // workbook at filePath. Any other name, or rows of another table's type, gives nothing.
  // Throws ImportError naming the file, sheet, row and column when the table cannot be
  // read. sheetRows, when given, receives the sheet row each returned row came from.
  template <class T>
  static std::vector<T> GetExcelData(const std::string& filePath, const std::string& name,
                                     std::vector<std::size_t>* sheetRows = nullptr);

  // Adds every character of sheet 0 not yet in `chars` that is no numeral and passes
  // CharIsSave (the character set of a font); returns `chars`.
  static std::vector<char32_t>& GetExcelChars(const std::string& filePath, std::vector<char32_t>& chars);
  // Line breaks no; punctuation yes; otherwise only the common CJK ideographs.
  static bool CharIsSave(char32_t c);
  static bool IsChinese(char32_t c) { return c >= 0x4E00 && c <= 0x9FBB; }

 private:
  using Rows = std::vector<std::size_t>;
  static std::vector<RestaurantData> GetRestaurant(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                   Rows& rows);
  static std::vector<DishData> GetDish(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<DecorationPartData> GetDecorationPart(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                           Rows& rows);
  static std::vector<DecorationData> GetDecoration(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                   Rows& rows);
  static std::vector<StaffData> GetStaff(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<GuestData> GetGuest(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<TaskData> GetTask(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<OnLineData> GetOnLineAward(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                Rows& rows);
  static std::vector<PayAwardData> GetPayAward(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<ClothData> GetCloth(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<SignInData> GetSignIn(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<CropData> GetCrop(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<AchievementData> GetAchievement(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                     Rows& rows);
  static std::vector<SelectionData> GetSelection(const xlsx::Sheet& sheet, const SheetPlace& place,
                                                 Rows& rows);
  static std::vector<LanguageData> GetLanguage(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);
  static std::vector<AdLevelData> GetAdLevel(const xlsx::Sheet& sheet, const SheetPlace& place, Rows& rows);

  template <class T>
  struct Table;
};
