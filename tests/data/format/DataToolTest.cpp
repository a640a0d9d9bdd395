/*
 * Pins how DataTool turns numbers into short display text and catalogue text into enum values. The
 * number tests compare results with tables of expected values. The mapping tests run conversions
 * while an eng::LogCapture is listening, because a fallback value can equal a legitimate result
 * and then the log alone tells the two apart.
 */
#include <gtest/gtest.h>

#include "data/format/DataTool.h"
#include "engine/base/Log.h"

// Shortened results here carry at most four digits, and the argument 2 caps the decimals: 12345
// gives 12.35K, but 123456 gives 123.5K. The unit after T is aa, so 2500000000000000 becomes
// 2.5aa.
TEST(FormatCurrency, ShortensByThousandsAfterChoosingTheUnit) {
  const struct {
    int64_t num;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1K"},
      {1234, "1.23K"},
      {12345, "12.35K"},
      {123456, "123.5K"},
      {999960, "1000K"},  // rounded only after the unit is chosen
      {1500000, "1.5M"},
      {2500000000, "2.5B"},
      {1000000000000, "1T"},
      {2500000000000000, "2.5aa"},
      {-5000, "-5000"},  // no unit below 1000
      {-12, "-12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DataTool::FormatCurrency(c.num, 2), c.text) << c.num;
  }
  EXPECT_EQ(DataTool::FormatCurrency(1234, 0), "1K");
  EXPECT_EQ(DataTool::FormatCurrency(1234, 1), "1.2K");
}

// A negative amount is below 1000 whatever its size, so it gets no unit, while the positive
// 1000000000000 becomes 1T.
TEST(FormatCurrency, HugeNegativeAmountsStayPlainDigits) {
  EXPECT_EQ(DataTool::FormatCurrency(-5'000'000'000'000LL, 2), "-5000000000000");
}

// Halves go towards positive infinity: 2.5 becomes 3 but -2.5 becomes -2. A negative digit count
// rounds left of the decimal point, so 1234.5 with -2 gives 1200.
TEST(Round, HalfUpInSinglePrecision) {
  const struct {
    float value;
    int digits;
    float expected;
  } cases[] = {
      {2.345f, 2, 2.35f}, {-2.5f, 0, -2.0f}, {2.5f, 0, 3.0f}, {1234.5f, -2, 1200.0f}, {0.04f, 1, 0.0f},
  };
  for (const auto& c : cases) {
    // EXPECT_FLOAT_EQ tolerates a few units in the last place, since a value such as 2.35 has no
    // exact float.
    EXPECT_FLOAT_EQ(DataTool::Round(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
  }
}

namespace {
// Runs a mapping and reports whether it logged an error, and which text.
template <class F>
auto Mapped(F&& map, bool& logged, std::string& text) {
  eng::LogCapture log;
  auto result = map();
  logged = log.Count(eng::LogLevel::Error) > 0;
  // back() needs a non-empty list, which logged guarantees. Resetting text otherwise keeps an
  // earlier call's message out of the next check.
  text = logged ? log.Entries().back().text : "";
  return result;
}
}  // namespace

// "Lobby" and "lobby" are both accepted but "LOBBY" is not, so matching goes by listed spellings
// rather than by ignoring case. OutDoor is the fallback as well as the proper result for "Cửa
// Vào", hence the checks of logged.
TEST(TextMapping, RoomsMatchExactlyAndLogWhatTheyDoNotKnow) {
  bool logged = false;
  std::string text;
  EXPECT_EQ(Mapped([] { return DataTool::StringToRoom("Lobby"); }, logged, text), Room::HouseIn);
  EXPECT_FALSE(logged);
  EXPECT_EQ(Mapped([] { return DataTool::StringToRoom("lobby"); }, logged, text), Room::HouseIn);
  EXPECT_FALSE(logged);
  EXPECT_EQ(Mapped([] { return DataTool::StringToRoom("LOBBY"); }, logged, text), Room::OutDoor);
  EXPECT_TRUE(logged);
  EXPECT_EQ(text, "未知类型---LOBBY");
  EXPECT_EQ(Mapped([] { return DataTool::StringToRoom("Bếp"); }, logged, text), Room::kitchen);
  EXPECT_EQ(Mapped([] { return DataTool::StringToRoom("Cửa Vào"); }, logged, text), Room::OutDoor);
  EXPECT_FALSE(logged);
}

TEST(TextMapping, AnEmptyTaskTypeLogsAnEmptyErrorLine) {
  eng::LogCapture log;
  EXPECT_EQ(DataTool::StringToTaskType(""), TaskType::DecorationScore);
  ASSERT_EQ(log.Count(eng::LogLevel::Error), 1);
  EXPECT_EQ(log.Entries().back().text, "");
  EXPECT_EQ(DataTool::StringToTaskType("美食评分"), TaskType::DishScore);
  EXPECT_EQ(DataTool::StringToTaskType("星级达到"), TaskType::Level);
  // The count is still 1, so the two known texts added no error.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

// An unknown currency, decoration effect or tab logs an error, while an unknown food type, cuisine
// or achievement falls back silently.
TEST(TextMapping, EveryTableKeepsItsFallbackAndItsLog) {
  struct Case {
    const char* what;
    // Results are cast to int so that mappings onto different enums fit in one table.
    std::function<int()> map;
    int expected;
    const char* log;  // nullptr: nothing logged
  };
  const std::vector<Case> cases = {
      {"currency", [] { return int(DataTool::StringToCurrency("粮票")); }, int(Currency::Money), nullptr},
      {"unknown currency", [] { return int(DataTool::StringToCurrency("金币")); }, int(Currency::Coin),
       "未知类型---金币"},
      {"drink", [] { return int(DataTool::StringToDish("Đồ uống")); }, int(FoodType::Drinks), nullptr},
      {"unknown food type", [] { return int(DataTool::StringToDish("Soup")); }, int(FoodType::Dish), nullptr},
      {"misspelt cuisine as written", [] { return int(DataTool::StringToDishSystem("Sicuhan Cuisine")); },
       int(DishSystem::ChuanCai), nullptr},
      {"cuisine", [] { return int(DataTool::StringToDishSystem("Hunan Cuisine")); },
       int(DishSystem::XiangCai), nullptr},
      {"staple group", [] { return int(DataTool::StringToDishSystem("Món chính")); }, int(DishSystem::ZhuShi),
       nullptr},
      {"unknown cuisine", [] { return int(DataTool::StringToDishSystem("Thai")); }, int(DishSystem::ChuanCai),
       nullptr},
      {"second wait text", [] { return int(DataTool::StringToDecorationFunc("增加排队等待时间")); },
       int(DecorationFunc::UpWaitTime), nullptr},
      {"cleaning", [] { return int(DataTool::StringToDecorationFunc("Tăng tốc độ dọn dẹp")); },
       int(DecorationFunc::UpCleaningSpeed), nullptr},
      {"washing has no Vietnamese text",
       [] { return int(DataTool::StringToDecorationFunc("Tăng tốc độ rửa bát")); },
       int(DecorationFunc::DownMealTime), "未知类型---Tăng tốc độ rửa bát"},
      {"tab", [] { return int(DataTool::StringToAType("激励")); }, int(AType::incentive), nullptr},
      {"unknown tab", [] { return int(DataTool::StringToAType("x")); }, int(AType::operate),
       "未知类型 D_Achievement.AType x"},
      {"achievement", [] { return int(DataTool::StringToAchievementType("在线时长")); },
       int(AchievementType::OnlineNum), nullptr},
      {"unknown achievement", [] { return int(DataTool::StringToAchievementType("x")); },
       int(AchievementType::Service), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::LogCapture log;
    EXPECT_EQ(c.map(), c.expected);
    if (c.log) {
      ASSERT_EQ(log.Count(eng::LogLevel::Error), 1);
      EXPECT_EQ(log.Entries().back().text, c.log);
    } else {
      // Silent cases must leave no entry of any level, not just no error.
      EXPECT_EQ(log.Entries().size(), 0u);
    }
  }
  EXPECT_EQ(DataTool::CurrencyToString(Currency::Money), "粮票");
  EXPECT_EQ(DataTool::StringToCurrency(DataTool::CurrencyToString(Currency::Coin)), Currency::Coin);
}
