/*
 * Checks the writer that puts a JSON profile into the game's store: which values it accepts, the
 * form each key is stored in, and the error text for what it refuses. Each test feeds JSON text to
 * the writer and then reads the store directly, starting from an empty store. A refused profile
 * must leave nothing behind, including entries that were valid by themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/Prefs.h"
#include "sim/stats/StoreProfile.h"

namespace {

class StoreProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::ResetForTests(); }
};

TEST_F(StoreProfileTest, WritesIntsAndTexts) {
  std::string error;
  ASSERT_TRUE(StoreProfile::WriteText(
      R"({"Restaurant": 3, "Staff_Levelfwy_fw1": 0, "DecorationHouseInA1": "hi_tablea1_02",
                                          "coin": -5})",
      error))
      << error;
  EXPECT_EQ(eng::Prefs::GetInt("Restaurant", -1), 3);
  // The fallback of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(eng::Prefs::GetInt("Staff_Levelfwy_fw1", -1), 0);
  EXPECT_EQ(eng::Prefs::GetString("DecorationHouseInA1"), "hi_tablea1_02");
  EXPECT_EQ(eng::Prefs::GetInt("coin", 0), -5);
}

TEST_F(StoreProfileTest, RefusesAnythingElseAndWritesNothing) {
  // In the first two texts a valid entry comes before the bad one, so the missing keys below show
  // that nothing is written until the whole text has passed. 4294967296 is 2³², too large for 32
  // bits.
  const char* bad[] = {R"({"Restaurant": 3, "rate": 0.5})", R"({"a": 1, "b": [1]})", R"({"big": 4294967296})",
                       R"([1, 2])", "not json"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(StoreProfile::WriteText(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FALSE(eng::Prefs::HasKey("Restaurant")) << text;
    EXPECT_FALSE(eng::Prefs::HasKey("a")) << text;
  }
  std::string error;
  // A file that cannot be read is refused as well, and the error has to name its path.
  EXPECT_FALSE(StoreProfile::WriteFile("/nonexistent/profile.json", error));
  EXPECT_NE(error.find("/nonexistent/profile.json"), std::string::npos);
}

}  // namespace

namespace {

// A value is converted to the form the game keeps its key in, or refused with the key named.
TEST_F(StoreProfileTest, ValuesTakeTheFormTheGameStoresTheirKeyIn) {
  // Coins and times are stored as text even when the JSON gives a number: 9000000000 would not fit
  // a 32-bit int. Booleans become the ints 1 and 0.
  const struct {
    const char* json;
    const char* key;
    const char* text;  // the stored text, or nullptr for an int
    int32_t number;
  } good[] = {
      {R"({"G_Coin_Index": 5000})", "G_Coin_Index", "5000", 0},
      {R"({"G_Coin_Index": "9000000000"})", "G_Coin_Index", "9000000000", 0},
      {R"({"offlineTime": 638000000000000000})", "offlineTime", "638000000000000000", 0},
      {R"({"payaward special time2": 5})", "payaward special time2", "5", 0},
      {R"({"DecorationHouseInA1": -1})", "DecorationHouseInA1", "-1", 0},
      {R"({"DecorationIsOwnhi_1": true})", "DecorationIsOwnhi_1", nullptr, 1},
      {R"({"Guide_PassRubbish": false})", "Guide_PassRubbish", nullptr, 0},
  };
  for (const auto& c : good) {
    SCOPED_TRACE(c.json);
    // Several cases share a key, so each needs an empty store or an earlier value could pass for
    // its own.
    eng::Prefs::ResetForTests();
    std::string error;
    ASSERT_TRUE(StoreProfile::WriteText(c.json, error)) << error;
    // Both reads below use a fallback that no case expects, so a missing key fails.
    if (c.text)
      EXPECT_EQ(eng::Prefs::GetString(c.key, "(absent)"), c.text);
    else
      EXPECT_EQ(eng::Prefs::GetInt(c.key, -99), c.number);
  }

  // 18446744073709551615 is 2⁶⁴ − 1, which fits only an unsigned 64-bit number; it has to be
  // refused and not wrap to -1.
  const struct {
    const char* json;
    const char* says;
  } bad[] = {
      {R"({"Restaurant": 18446744073709551615})", "\"Restaurant\": the value must be a 32-bit whole number"},
      {R"({"G_Coin_Index": 18446744073709551615})", "\"G_Coin_Index\": the value must be a 64-bit whole number"},
      {R"({"G_Coin_Index": 12.5})", "\"G_Coin_Index\": the value must be a 64-bit whole number"},
      {R"({"G_Coin_Index": "lots"})", "\"G_Coin_Index\": the value must be a 64-bit whole number"},
      {R"({"outTime": -1})", "\"outTime\": the value must be a date-time tick count"},
      {R"({"outTime": 9999999999999999999})", "\"outTime\": the value must be a date-time tick count"},
      {R"({"ShopUpdate": "soon"})", "\"ShopUpdate\": the value must be a date-time tick count"},
      {R"({"PS": 3})", "\"PS\": the value must be a text holding JSON"},
      {R"({"Land2": {"state": 1}})", "\"Land2\": the value must be a text holding JSON"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.json);
    eng::Prefs::ResetForTests();
    std::string error;
    EXPECT_FALSE(StoreProfile::WriteText(c.json, error));
    // Looks for the message inside the error, so other text around it is allowed.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
