/*
 * Turns amounts into short display texts and table texts into enumeration values. FormatCurrency
 * scales an amount by thousands, rounds it through Round and spells it with FloatText, so the
 * digits don't depend on the locale. The StringTo functions share one pattern: a static map built
 * on first use, a result preset to a fallback, and Lookup, which overwrites it only on a match.
 * Some report a miss to the log, others fall back silently. No state changes between calls.
 */
#include "data/format/DataTool.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"

namespace {
template <class E>
using TextMap = std::unordered_map<std::string, E>;

// Leaves out untouched on a miss, so callers must set their fallback before calling; the return
// value matters only to those that log.
template <class E>
bool Lookup(const TextMap<E>& map, const std::string& str, E& out) {
  auto it = map.find(str);
  if (it == map.end()) return false;
  out = it->second;
  return true;
}

// The shortest digits that read back as the same float, written out without an
// exponent: 5e12 gives "5000000000000", 0.35 gives "0.35".
std::string FloatText(float value) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  // to_chars writes no terminating null, so the end must come from res.ptr.
  std::string sci(buf, res.ptr);  // [-]d[.ddd]e(+|-)xx
  std::string sign = sci[0] == '-' ? "-" : "";
  size_t e = sci.find('e');
  std::string digits;
  for (size_t i = sign.size(); i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  int exponent = std::stoi(sci.substr(e + 1));
  int point = exponent + 1;  // digits before the decimal point
  std::string text;
  // Values below 1 need zeros between the point and the digits: 0.05 has digits "5" and point -1,
  // giving "0." + "0" + "5".
  if (point <= 0) {
    text = "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    // All digits lie before the point, so zeros fill the remaining places: digits "5" with point
    // 13 get twelve zeros.
    text = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    text = digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  }
  if (text == "0") sign.clear();  // no "-0"
  return sign + text;
}

std::string IntText(int64_t value) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}
}  // namespace

// Order matters, since FormatCurrency uses its division count as the index: 2500000 is divided
// twice and takes "M".
const std::array<const char*, 9> DataTool::unitListEN = {"", "K", "M", "B", "T", "aa", "ab", "ac", "ad"};

std::string DataTool::FormatCurrency(int64_t num, int digit) {
  float x = static_cast<float>(num);
  size_t unit = 0;
  // Smaller amounts skip the loop and keep unit 0, whose suffix is empty. 1234567 goes through
  // 1234.567 to about 1.2346 with unit 2.
  if (num >= 1000) {
    do {
      x /= 1000.0f;
      ++unit;
    } while (x >= 1000.0f);
  }
  // Keeps the index inside the table; past its end the amount is logged and returned as plain,
  // unscaled digits.
  if (unit >= unitListEN.size()) {
    eng::Log::Error("超出单位表中的最大单位");
    return IntText(num);
  }
  // x lies in [-2^63, 1000) here, so the truncation fits.
  const int n = static_cast<int>(IntText(static_cast<int64_t>(x)).size());
  // With three or more characters before the point, decimals are cut to keep the text short. For
  // digit 2, 123456 becomes 123.456 with n = 3, is rounded to 1 decimal and reads "123.5K", while
  // 1234 has n = 1, keeps 2 decimals and reads "1.23K".
  x = n >= 3 ? Round(x, digit - n + 2) : Round(x, digit);
  return FloatText(x) + unitListEN[unit];
}

float DataTool::Round(float value, int digits) {
  const float a = std::pow(10.0f, static_cast<float>(digits));
  // Adding one half before floor sends ties upward for both signs: with digits 0, 2.5 gives 3 and
  // -2.5 gives -2.
  float b = std::floor(0.5f + a * value);
  // The truncation to 32 bits is only defined inside that range; outside it b is
  // already a whole number.
  if (b >= static_cast<float>(std::numeric_limits<int32_t>::min()) && b < 2147483648.0f) {
    b = static_cast<float>(static_cast<int32_t>(b));
  }
  return b / a;
}

// Unknown text is logged and counts as Coin, so the caller can't tell it from a real coin entry.
Currency DataTool::StringToCurrency(const std::string& str) {
  static const TextMap<Currency> map = {{"硬币", Currency::Coin}, {"粮票", Currency::Money}};
  Currency result = Currency::Coin;
  if (!Lookup(map, str, result)) eng::Log::Error("未知类型---" + str);
  return result;
}

// Returns the same texts that StringToCurrency accepts, so the two must be changed together.
std::string DataTool::CurrencyToString(Currency currency) {
  switch (currency) {
    case Currency::Coin:
      return "硬币";
    case Currency::Money:
      return "粮票";
  }
  return "";
}

// Backyard and None have no text here, so this never returns them. "Lobby" and "lobby" need
// separate entries because matching is case-sensitive.
Room DataTool::StringToRoom(const std::string& str) {
  static const TextMap<Room> map = {
      {"门口", Room::OutDoor},       {"Doorway", Room::OutDoor}, {"Cửa Vào", Room::OutDoor},
      {"大堂", Room::HouseIn},       {"Lobby", Room::HouseIn},   {"lobby", Room::HouseIn},
      {"Sảnh Chính", Room::HouseIn}, {"厨房", Room::kitchen},    {"Kitchen", Room::kitchen},
      {"Bếp", Room::kitchen},
  };
  Room result = Room::OutDoor;
  if (!Lookup(map, str, result)) eng::Log::Error("未知类型---" + str);
  return result;
}

DecorationFunc DataTool::StringToDecorationFunc(const std::string& str) {
  using F = DecorationFunc;
  // Several wordings may lead to one value; each must be listed in full, as no trimming or partial
  // matching takes place.
  static const TextMap<F> map = {
      {"减少用餐时间", F::DownMealTime},
      {"Reduce meal times", F::DownMealTime},
      {"Giảm thời gian dùng bữa", F::DownMealTime},
      {"增加离线收益", F::UpOfflineEarning},
      {"Increase offline revenue", F::UpOfflineEarning},
      {"Tăng thu nhập offline", F::UpOfflineEarning},
      {"增加结账速度", F::UpAccountSpeed},
      {"Increase checkout speed", F::UpAccountSpeed},
      {"Tăng tốc độ tính tiền", F::UpAccountSpeed},
      {"增加来客速率", F::UpGuestSpeed},
      {"Increase visitor rate", F::UpGuestSpeed},
      {"Tăng tỉ lệ khách đến", F::UpGuestSpeed},
      {"增加等待时间", F::UpWaitTime},
      {"增加排队等待时间", F::UpWaitTime},
      {"Increase the waiting time", F::UpWaitTime},
      {"Tăng thời gian đợi", F::UpWaitTime},
      {"减少制作时间", F::DownCookTime},
      {"减少菜品制作时间", F::DownCookTime},
      {"Reduce production time", F::DownCookTime},
      {"Giảm thời gian làm", F::DownCookTime},
      {"增加洗碗速度", F::UpWashSpeed},
      {"Increase the speed of dishwashing", F::UpWashSpeed},
      {"服务速度提高", F::UpServiceSpeed},
      {"Increased speed of service", F::UpServiceSpeed},
      {"Tăng tốc độ phục vụ", F::UpServiceSpeed},
      {"增加清扫速度", F::UpCleaningSpeed},
      {"增加打扫速度", F::UpCleaningSpeed},
      {"Increase cleaning speed", F::UpCleaningSpeed},
      {"Tăng tốc độ dọn dẹp", F::UpCleaningSpeed},
  };
  F result = F::DownMealTime;
  if (!Lookup(map, str, result)) eng::Log::Error("未知类型---" + str);
  return result;
}

FoodType DataTool::StringToDish(const std::string& str) {
  static const TextMap<FoodType> map = {
      {"菜品", FoodType::Dish},       {"Dish", FoodType::Dish},         {"Món ăn", FoodType::Dish},
      {"酒水", FoodType::Drinks},     {"Beverage", FoodType::Drinks},   {"Đồ uống", FoodType::Drinks},
      {"主食", FoodType::StapleFood}, {"Staple", FoodType::StapleFood}, {"Món chính", FoodType::StapleFood},
  };
  FoodType result = FoodType::Dish;
  // The result of Lookup is ignored on purpose of the fallback: unknown text becomes Dish without
  // a log entry.
  Lookup(map, str, result);
  return result;
}

DishSystem DataTool::StringToDishSystem(const std::string& str) {
  using S = DishSystem;
  // Keys must equal the table text letter for letter, unusual spellings included; altering one
  // sends its rows silently to ChuanCai. "Beverage" and "Staple" are also keys in StringToDish,
  // where they give a FoodType instead.
  static const TextMap<S> map = {
      {"川菜", S::ChuanCai},
      {"Sicuhan Cuisine", S::ChuanCai},
      {"Tứ Xuyên", S::ChuanCai},
      {"徽菜", S::HuiCai},
      {"Anhui Cuisine", S::HuiCai},
      {"An Huy", S::HuiCai},
      {"江浙菜", S::JiangZeCai},
      {"Jiangsu and Zhejiang Cuisine", S::JiangZeCai},
      {"Triết Giang", S::JiangZeCai},
      {"酒水", S::JiuShui},
      {"Beverage", S::JiuShui},
      {"Đồ uống", S::JiuShui},
      {"鲁菜", S::LuCai},
      {"Shandong Cuisine", S::LuCai},
      {"Sơn Đông", S::LuCai},
      {"闽粤菜", S::MinYueCai},
      {"Fujian Cantonese Cuisine", S::MinYueCai},
      {"Phúc Kiến", S::MinYueCai},
      {"湘菜", S::XiangCai},
      {"Hunan Cuisine", S::XiangCai},
      {"Hồ Nam", S::XiangCai},
      {"主食", S::ZhuShi},
      {"Staple", S::ZhuShi},
      {"Món chính", S::ZhuShi},
  };
  S result = S::ChuanCai;
  Lookup(map, str, result);
  return result;
}

// Only Chinese texts are known here; anything else is logged with the field's name and becomes
// operate.
AType DataTool::StringToAType(const std::string& str) {
  static const TextMap<AType> map = {
      {"经营", AType::operate}, {"提升", AType::promote}, {"激励", AType::incentive}};
  AType result = AType::operate;
  if (!Lookup(map, str, result)) eng::Log::Error("未知类型 D_Achievement.AType " + str);
  return result;
}

AchievementType DataTool::StringToAchievementType(const std::string& str) {
  using A = AchievementType;
  static const TextMap<A> map = {
      {"招待顾客", A::Service},      {"银币获取", A::GetCoin},    {"员工解锁", A::UnlockStaff},
      {"员工升级", A::UpgradeStaff}, {"员工值", A::StaffNum},     {"解锁家具", A::UnlockDecoration},
      {"装修值", A::DecorationNum},  {"解锁菜谱", A::UnlockDish}, {"升级菜品", A::UpgradeDish},
      {"菜品值", A::DishNum},        {"广告次数", A::ADsNum},     {"累计登陆", A::LoginNum},
      {"在线时长", A::OnlineNum},
  };
  // A miss is silent and looks the same as a genuine "招待顾客" entry.
  A result = A::Service;
  Lookup(map, str, result);
  return result;
}

TaskType DataTool::StringToTaskType(const std::string& str) {
  using T = TaskType;
  static const TextMap<T> map = {
      {"解锁装饰", T::UnlockDecoration}, {"解锁员工", T::UnlockStaff},     {"招待顾客", T::Service},
      {"购买菜谱", T::BuyDish},          {"装饰评分", T::DecorationScore}, {"升级菜品", T::UpgradeDish},
      {"招聘员工", T::OwnStaff},         {"星级达到", T::Level},           {"拥有菜品", T::OwnDish},
      {"升级员工", T::UpgradeStaff},     {"服务评分", T::ServiceScore},    {"美食评分", T::DishScore},
  };
  // The fallback is DecorationScore, and the log entry consists of the unknown text alone, without
  // a prefix.
  T result = T::DecorationScore;
  if (!Lookup(map, str, result)) eng::Log::Error(str);
  return result;
}
