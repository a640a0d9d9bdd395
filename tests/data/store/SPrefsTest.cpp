/*
 * Checks how typed values are encoded on top of a store that holds only ints and texts. Flags
 * become ints, 64-bit numbers and times become decimal texts, and lists become texts joined by a
 * separator. The tests write through one layer and read through the other, which pins down the
 * stored form as well as the round trip. Absent keys give the default, while damaged number texts
 * give the default and a warning.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

#include "data/store/SPrefs.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefBackend.h"
#include "tests/engine/store/TempDir.h"

namespace {

using eng::DateTime;
using eng::LogCapture;
using eng::LogLevel;
using eng::Prefs;

class SPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::ResetForTests(); }
  void TearDown() override { Prefs::ResetForTests(); }
};

TEST_F(SPrefsTest, FlagIsTrueOnlyForExactlyOne) {
  struct Case {
    int stored;
    bool expected;
  };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    Prefs::SetInt("flag", c.stored);
    // The default is true, so each false must come from the stored value and not from the
    // fallback.
    EXPECT_EQ(SPrefs::GetBool("flag", true), c.expected) << c.stored;
  }
  SPrefs::SetBool("flag", true);
  EXPECT_EQ(Prefs::GetInt("flag"), 1);
  SPrefs::SetBool("flag", false);
  // The fallback 5 tells a stored 0 from a key that was not written.
  EXPECT_EQ(Prefs::GetInt("flag", 5), 0);
  EXPECT_TRUE(SPrefs::GetBool("absent", true));
  EXPECT_FALSE(SPrefs::GetBool("absent"));
}

TEST_F(SPrefsTest, LongAndTickTextsKeepEveryValueExactly) {
  // Includes both ends of the 64-bit range and 2 to the power of 40, which a detour through a
  // 32-bit int would cut off.
  for (int64_t v : {int64_t{0}, int64_t{-5000}, int64_t{1} << 40, std::numeric_limits<int64_t>::max(),
                    std::numeric_limits<int64_t>::min()}) {
    SPrefs::SetLong("long", v);
    EXPECT_EQ(SPrefs::GetLong("long"), v);
  }
  SPrefs::SetLong("long", -42);
  EXPECT_EQ(Prefs::GetString("long"), "-42");

  for (DateTime t :
       {DateTime(2026, 3, 5, 7, 8, 9).AddTicks(1234567), DateTime::MinValue(), DateTime::MaxValue()}) {
    SPrefs::SetDateTime("time", t);
    EXPECT_EQ(Prefs::GetString("time"), std::to_string(t.Ticks()));
    EXPECT_EQ(SPrefs::GetDateTime("time").Ticks(), t.Ticks());
  }
}

TEST_F(SPrefsTest, AbsentKeysGiveDefaultsAndWriteNothing) {
  EXPECT_EQ(SPrefs::GetLong("G_Coin_Index", 2000), 2000);
  EXPECT_EQ(SPrefs::GetDateTime("t", DateTime(2026, 1, 1)), DateTime(2026, 1, 1));
  EXPECT_FALSE(Prefs::HasKey("G_Coin_Index"));
  EXPECT_FALSE(Prefs::HasKey("t"));

  // The forms that require the key answer a neutral value and log it.
  LogCapture log;
  EXPECT_EQ(SPrefs::GetLong("missing"), 0);
  EXPECT_EQ(SPrefs::GetDateTime("missing too"), DateTime::MinValue());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"missing\""));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"missing too\""));
}

TEST_F(SPrefsTest, DamagedNumberTextsReadAsTheDefaultWithAWarningNamingTheKey) {
  // The whole text must be a plain decimal number. Leading blanks and plus signs, which C parsing
  // functions such as strtoll accept, are refused here. The row of nines has 20 digits and exceeds
  // the 64-bit range. An empty text under an existing key counts as damaged, not as absent.
  const char* damaged[] = {"", "12a", " 12", "+12", "1.5", "99999999999999999999", "--1", "0x10"};
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    LogCapture log;
    Prefs::SetString("G_Coin_Index", text);
    EXPECT_EQ(SPrefs::GetLong("G_Coin_Index", 2000), 2000);
    Prefs::SetString("born", text);
    EXPECT_EQ(SPrefs::GetDateTime("born", DateTime(2026, 1, 1)), DateTime(2026, 1, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"G_Coin_Index\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"born\""));
  }
  // Ticks outside the calendar are damaged too.
  LogCapture log;
  // Both texts in this part are valid 64-bit numbers and fail only the calendar range: one tick
  // before its start and one past its end.
  Prefs::SetString("born", "-1");
  EXPECT_EQ(SPrefs::GetDateTime("born", DateTime(2026, 1, 1)), DateTime(2026, 1, 1));
  Prefs::SetString("born", std::to_string(DateTime::MaxTicks + 1));
  EXPECT_EQ(SPrefs::GetDateTime("born", DateTime(2026, 1, 1)), DateTime(2026, 1, 1));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  // A value written as an int where a text belongs is no number text either.
  Prefs::SetInt("G_Money_Index", 5);
  // The int 5 is not converted to a number text; the default of 100 is returned.
  EXPECT_EQ(SPrefs::GetLong("G_Money_Index", 100), 100);
}

TEST_F(SPrefsTest, ListTextsKeepEmptyElements) {
  struct Case {
    std::vector<std::string> value;
    const char* stored;
    std::vector<std::string> readBack;
  };
  // An empty list and a list holding one empty text are both stored as "", so reading can't tell
  // them apart and gives the second.
  const Case cases[] = {
      {{"d1"}, "d1", {"d1"}},
      {{}, "", {""}},  // an empty list reads back as one empty element
      {{"a", "", "b"}, "a,,b", {"a", "", "b"}},
      {{"a", ""}, "a,", {"a", ""}},
  };
  for (const Case& c : cases) {
    SPrefs::SetStringArray("ShopItem", c.value, ',');
    EXPECT_EQ(Prefs::GetString("ShopItem"), c.stored);
    // The fallback "x" must not appear in any case, not even for an empty stored text, because the
    // key exists.
    EXPECT_EQ(SPrefs::GetStringArray("ShopItem", "x", ','), c.readBack) << c.stored;
  }
  EXPECT_EQ(SPrefs::GetStringArray("absent", "p|q", '|'), (std::vector<std::string>{"p", "q"}));
  EXPECT_EQ(SPrefs::GetStringArray("absent", "", '|'), (std::vector<std::string>{""}));
}

TEST_F(SPrefsTest, IntListsRoundTripAndAnEmptyListStaysEmpty) {
  for (const std::vector<int>& v :
       {std::vector<int>{3}, std::vector<int>{-1, 0, INT_MAX, INT_MIN}, std::vector<int>{}}) {
    // The underscore keeps the separator distinct from the minus signs of negative numbers.
    SPrefs::SetIntArray("ints", v, '_');
    // If an empty stored text were taken for an absent key, the fallback would turn the empty list
    // into {9}.
    EXPECT_EQ(SPrefs::GetIntArray("ints", "9", '_'), v) << Prefs::GetString("ints");
  }
  // The key still holds the last value of the loop, the empty list.
  EXPECT_EQ(Prefs::GetString("ints"), "");
  EXPECT_EQ(SPrefs::GetIntArray("absent", "1_2", '_'), (std::vector<int>{1, 2}));

  LogCapture log;
  for (const char* damaged : {"1_x_3", "1__3", "1_", "5000000000"}) {
    Prefs::SetString("ints", damaged);
    // One bad element discards the whole list: "1_x_3" gives the default {7, 8}, not {1, 3}. An
    // empty element is bad too, as in "1__3" and "1_", and 5000000000 does not fit in an int.
    EXPECT_EQ(SPrefs::GetIntArray("ints", "7_8", '_'), (std::vector<int>{7, 8})) << damaged;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"ints\""));
}

TEST_F(SPrefsTest, FlagListsTreatAnythingButOneAsFalse) {
  SPrefs::SetBoolArray("flags", {true, false, true}, ',');
  EXPECT_EQ(Prefs::GetString("flags"), "1,0,1");
  EXPECT_EQ(SPrefs::GetBoolArray("flags", "", ','), (std::vector<bool>{true, false, true}));
  Prefs::SetString("flags", "1,2,,true,1");
  // Unlike the int lists, a strange element turns false on its own and the others keep their
  // places: 2, the empty element and "true" are false, both 1s are true.
  EXPECT_EQ(SPrefs::GetBoolArray("flags", "", ','), (std::vector<bool>{true, false, false, false, true}));

  const std::vector<bool> fallback{false, true};
  EXPECT_EQ(SPrefs::GetBoolArray("absent", fallback, ','), fallback);
  EXPECT_EQ(SPrefs::GetBoolArray("absent", "0,1,1", ','), (std::vector<bool>{false, true, true}));
  // An empty text splits into one empty element, which reads as a single false, whereas an int
  // list would stay empty.
  EXPECT_EQ(SPrefs::GetBoolArray("absent", "", ','), (std::vector<bool>{false}));
}

TEST_F(SPrefsTest, EncodingsSurviveTheFileStore) {
  testing_support::TempDir dir;
  // 9,999,999 ticks are one short of a full second, so any rounding of the stored time would carry
  // into the next day and month.
  const DateTime stamp = DateTime(2026, 2, 28, 23, 59, 59).AddTicks(9'999'999);
  Prefs::Install(eng::SqlitePrefBackend::Open(dir.Path()));
  SPrefs::SetLong("G_Coin_Index", std::numeric_limits<int64_t>::min());
  SPrefs::SetDateTime("offlineTime", stamp);
  SPrefs::SetIntArray("ints", {4, -4}, ',');
  SPrefs::SetBool("IsShowShopRed", false);
  // The file has to be closed successfully before it is opened again below, otherwise the second
  // half would prove nothing about what was saved.
  ASSERT_TRUE(Prefs::Close());

  Prefs::Install(eng::SqlitePrefBackend::Open(dir.Path()));
  EXPECT_EQ(SPrefs::GetLong("G_Coin_Index"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(SPrefs::GetDateTime("offlineTime").Ticks(), stamp.Ticks());
  EXPECT_EQ(SPrefs::GetIntArray("ints", "", ','), (std::vector<int>{4, -4}));
  // The fallback is true, so a flag lost with the first store would fail here.
  EXPECT_FALSE(SPrefs::GetBool("IsShowShopRed", true));
}

}  // namespace
