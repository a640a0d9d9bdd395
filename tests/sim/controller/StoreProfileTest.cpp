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
  EXPECT_EQ(eng::Prefs::GetInt("Staff_Levelfwy_fw1", -1), 0);
  EXPECT_EQ(eng::Prefs::GetString("DecorationHouseInA1"), "hi_tablea1_02");
  EXPECT_EQ(eng::Prefs::GetInt("coin", 0), -5);
}

TEST_F(StoreProfileTest, RefusesAnythingElseAndWritesNothing) {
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
  EXPECT_FALSE(StoreProfile::WriteFile("/nonexistent/profile.json", error));
  EXPECT_NE(error.find("/nonexistent/profile.json"), std::string::npos);
}

}  // namespace
