#pragma once
// Short currency texts for the screens, and the sheet texts (Chinese, English,
// Vietnamese) mapped to the game's enumerations. Mappings compare exactly (case and
// accents matter) and never fail: unknown text gives a fallback value, some with a log.
#include <array>
#include <cstdint>
#include <string>

#include "data/common/GameEnums.h"
#include "data/tables/TableEnums.h"

class DataTool {
 public:
  // Unit suffix by the number of divisions by 1000.
  static const std::array<const char*, 9> unitListEN;

  // 1234 -> "1.23K" with digit 2. Amounts below 1000 (negatives included) get no unit.
  // Numbers use "." whatever the locale.
  static std::string FormatCurrency(int64_t num, int digit);
  // Half up to `digits` decimals (negative digits round to tens, hundreds...).
  static float Round(float value, int digits);

  static Currency StringToCurrency(const std::string& str);
  static std::string CurrencyToString(Currency currency);
  static Room StringToRoom(const std::string& str);
  static DecorationFunc StringToDecorationFunc(const std::string& str);
  static FoodType StringToDish(const std::string& str);
  static DishSystem StringToDishSystem(const std::string& str);
  static AType StringToAType(const std::string& str);
  static AchievementType StringToAchievementType(const std::string& str);
  static TaskType StringToTaskType(const std::string& str);
};
