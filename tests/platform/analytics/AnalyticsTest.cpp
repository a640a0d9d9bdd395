// The analytics facade: event names, parameter formats, and the developer's event log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/SDK_GA_Manager.h"

namespace {

// Pins a sample of values to their names, odd spellings included, because the names are what the
// event log carries; a tidied spelling would be reported as a different event.
TEST(CustomEvent, NamesAreTheGamesOwnSpellingsAtTheirValues) {
  struct Case {
    int value;
    const char* name;
  } cases[] = {{0, "GUIDE"},    {1, "SINGIN"},      {2, "Table_Acount"},   {13, "CurrencyMall_Buy"},
               {17, "Moyu"},    {20, "Open_Panel"}, {27, "Dart_Resulet"},  {33, "Caishen_Arrive_Times"},
               {39, "AD_shop"}, {40, "AD_reward"},  {45, "AD_yaoqianshu"}, {49, "AD_Customer"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Custom_EventName(static_cast<Custom_Event>(c.value)), c.name);
    EXPECT_EQ(ParseCustom_Event(c.name), static_cast<Custom_Event>(c.value));
  }
  // Goes through the whole range and back again. If two values shared a name, parsing could return
  // only one of them and the other would fail here.
  for (int i = 0; i < kCustomEventCount; ++i) {
    const std::string_view name = Custom_EventName(static_cast<Custom_Event>(i));
    ASSERT_FALSE(name.empty()) << i;
    EXPECT_EQ(ParseCustom_Event(name), static_cast<Custom_Event>(i)) << name;  // no two share a name
  }
  // 49 is the last value with a name, so 50 tests the first one past the end, which gives an empty
  // name.
  EXPECT_EQ(Custom_EventName(static_cast<Custom_Event>(50)), "");
}

// The digit count is a minimum width that never cuts: 123 at width 2 stays 123. The minus sign is
// not counted, so -5 at width 2 becomes -05. INT64_MIN is included because its positive
// counterpart does not fit an int64_t, so plain negation would overflow.
TEST(CustomEvent, DigitFormatsPadWithLeadingZeros) {
  struct Case {
    int64_t value;
    int digits;
    const char* text;
  } cases[] = {{7, 2, "07"}, {12, 2, "12"},   {123, 2, "123"}, {5, 3, "005"},
               {0, 1, "0"},  {42, 4, "0042"}, {-5, 2, "-05"},  {INT64_MIN, 2, "-9223372036854775808"}};
  for (const Case& c : cases) EXPECT_EQ(SDK_GA_Manager::Digits(c.value, c.digits), c.text) << c.value;
}

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDK_GA_Manager::ResetForTests();
    std::string pattern = (std::filesystem::temp_directory_path() / "ic-events-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X characters, so it needs the string's own
    // writable buffer.
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override {
    SDK_GA_Manager::ResetForTests();
    std::filesystem::remove_all(dir_);
  }
  // A missing file gives an empty list, while a line that is not valid JSON throws and fails the
  // test. The ordered type keeps keys as they stand in the file; the plain one would sort them.
  std::vector<nlohmann::ordered_json> Lines(const std::string& path) {
    std::vector<nlohmann::ordered_json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
    return out;
  }
  std::filesystem::path dir_;
};

TEST_F(EventLogTest, EveryEventIsOneJsonLineWithItsParametersInOrder) {
  SDK_GA_Manager& sdk = SDK_GA_Manager::Inst();
  sdk.Init();
  const std::string path = (dir_ / "events.jsonl").string();
  std::string error;
  ASSERT_TRUE(sdk.SetEventLog(path, error)) << error;
  sdk.OnCustomEvent(Custom_Event::SINGIN);
  sdk.OnCustomEvent(Custom_Event::Buy_Decoration,
                    {{"装饰ID", SDK_GA_Manager::Digits(7, 3)}, {"店铺等级", SDK_GA_Manager::Digits(3, 2)}});
  // A number passed as an integer stays a JSON number, unlike the text from Digits, which keeps
  // its zeros as "007".
  sdk.OnCustomEvent(Custom_Event::Dart_Play, {{"飞镖数量", int64_t{5}}});
  std::vector<nlohmann::ordered_json> lines = Lines(path);  // written through: readable before the end
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "SINGIN");
  EXPECT_TRUE(lines[0]["params"].empty());
  EXPECT_EQ(lines[1]["event"], "Buy_Decoration");
  EXPECT_EQ(lines[1]["params"]["装饰ID"], "007");
  EXPECT_EQ(lines[1]["params"]["店铺等级"], "03");
  // Sorted by bytes, 店铺等级 would come before 装饰ID, so this holds only if the order of the call was
  // kept.
  EXPECT_EQ(lines[1]["params"].begin().key(), "装饰ID");
  EXPECT_EQ(lines[2]["params"]["飞镖数量"], 5);
  EXPECT_EQ(sdk.EventsReported(), 3);
}

TEST_F(EventLogTest, WithoutALogEventsGoNowhereAndABadPathIsReported) {
  SDK_GA_Manager& sdk = SDK_GA_Manager::Inst();
  EXPECT_TRUE(sdk.Settings().clientId.empty());  // issued by the provider, never built in
  EXPECT_TRUE(sdk.Settings().clientToken.empty());
  sdk.OnCustomEvent(Custom_Event::Task, {{"任务id", SDK_GA_Manager::Digits(12, 3)}});
  // The event is counted even though no log is open to write it to.
  EXPECT_EQ(sdk.EventsReported(), 1);
  std::string error;
  // The parent folders do not exist and are not created for the caller; the call fails and its
  // message names the path.
  EXPECT_FALSE(sdk.SetEventLog((dir_ / "no" / "such" / "folder" / "e.jsonl").string(), error));
  EXPECT_NE(error.find("e.jsonl"), std::string::npos);
}

}  // namespace
