/*
 * Checks the records that are kept as text: player settings, sign-in state and farm plots. Each is
 * turned into JSON and read back without a store. The settings also have a stored form that adds
 * the last login time after a hash sign, since their JSON leaves it out. Unusable text yields a
 * record with default values and a warning.
 */
#include <gtest/gtest.h>

#include "data/records/CPlayerSetting.h"
#include "data/records/CSignInInfo.h"
#include "data/records/LandData.h"
#include "engine/base/Log.h"

namespace {

using eng::DateTime;
using eng::LogCapture;
using eng::LogLevel;

// The text is compared as a whole, so renaming, adding or reordering a field fails here.
TEST(PlayerSettingRecord, JsonHasTheFieldNamesInOrderAndNoDateTime) {
  EXPECT_EQ(
      CPlayerSetting().ToJson(),
      R"({"bMuteMusic":false,"bMuteSound":false,"bVibrate":false,"sName":"Player","iRoleIconIndex":0,)"
      R"("iWatchVideoADCount":0,"iContinuousLogin":0,"iCumulativeLogin":0,"iCumScore":0,"iCumPlayCount":0})");
}

TEST(PlayerSettingRecord, StoredTextRoundTripsEveryFieldEvenWithAHashInTheName) {
  CPlayerSetting s;
  s.bMuteMusic = true;
  s.bVibrate = true;
  // The name holds the same sign that separates the JSON from the time, so cutting the text at the
  // first hash would split it inside the name. The quotes check the escaping.
  s.sName = "福来#1 \"quoted\"";
  s.iRoleIconIndex = 3;
  s.iWatchVideoADCount = 12;
  // The 42 extra ticks are a fraction of a second and would be lost if the time were stored in
  // whole seconds.
  s.lastLoginTime = DateTime(2026, 2, 28, 23, 59, 59).AddTicks(42);
  s.iContinuousLogin = 4;
  s.iCumulativeLogin = 9;
  s.iCumScore = -7;
  s.iCumPlayCount = 2147483647;

  LogCapture log;
  CPlayerSetting back = CPlayerSetting::FromStoredText(s.ToStoredText());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(back.bMuteMusic, true);
  EXPECT_EQ(back.bMuteSound, false);
  EXPECT_EQ(back.bVibrate, true);
  EXPECT_EQ(back.sName, s.sName);
  EXPECT_EQ(back.iRoleIconIndex, 3);
  EXPECT_EQ(back.iWatchVideoADCount, 12);
  EXPECT_EQ(back.lastLoginTime.Ticks(), s.lastLoginTime.Ticks());
  EXPECT_EQ(back.iContinuousLogin, 4);
  EXPECT_EQ(back.iCumulativeLogin, 9);
  EXPECT_EQ(back.iCumScore, -7);
  EXPECT_EQ(back.iCumPlayCount, 2147483647);
}

TEST(PlayerSettingRecord, TimePartIsOptionalAndAbsentFieldsKeepDefaults) {
  CPlayerSetting s = CPlayerSetting::FromStoredText(R"({"sName":"A","iCumScore":5})");
  EXPECT_EQ(s.sName, "A");
  EXPECT_EQ(s.iCumScore, 5);
  EXPECT_EQ(s.iCumPlayCount, 0);
  EXPECT_EQ(s.lastLoginTime, DateTime::MinValue());

  LogCapture log;
  // A time part that can't be read costs only the time; the fields from the JSON are kept.
  s = CPlayerSetting::FromStoredText(R"({"sName":"B"}#yesterday)");
  EXPECT_EQ(s.sName, "B");
  EXPECT_EQ(s.lastLoginTime, DateTime::MinValue());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "yesterday"));
}

TEST(Records, MalformedTextsGiveAFreshRecordWithAWarning) {
  // Each text is fed to all three records, so it has to be wrong for each of them. That is why the
  // later ones mix fields of several records, with wrong types or with 3000000000, which exceeds
  // the 32-bit maximum of 2147483647.
  const char* texts[] = {
      "",
      "not json",
      "[]",
      "42",
      R"({"seedType":)",
      R"({"bMuteMusic":1,"seedType":"3","iSignedDays":"2","sName":7})",
      R"({"iCumScore":3000000000,"seedType":3000000000,"iSignedDays":3000000000})",
      R"({"awardList":{"type":1},"sName":null,"seedType":1.5,"bSignToday":"yes"})",
      R"({"awardList":[{"type":"x"}],"iRoleIconIndex":true,"ripeTimeStr":5,"lastSignInStr":0})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    LogCapture log;
    CPlayerSetting s = CPlayerSetting::FromJson(text);
    EXPECT_EQ(s.ToJson(), CPlayerSetting().ToJson());
    CSignInInfo si = CSignInInfo::FromJson(text);
    EXPECT_EQ(si.ToJson(), CSignInInfo().ToJson());
    LandData land = LandData::FromJson(text);
    EXPECT_EQ(land.ToJson(), LandData().ToJson());
    // One warning per record, even when a text has two bad fields for the same record, such as
    // bMuteMusic and sName.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  }
}

TEST(SignInRecord, RoundTripsWithItsAwardList) {
  CSignInInfo info;
  EXPECT_EQ(info.LastSignInTime(), DateTime::MinValue());  // never signed
  info.SetLastSignInTime(DateTime(2026, 1, 4, 23, 59, 0));
  info.awardList = {{0, 1}, {1, 1}, {6, 1}};
  info.iSignedDays = 3;
  info.bSignToday = true;
  const std::string json = info.ToJson();
  // Finding the text at position 0 checks the start of the JSON only. The seven decimals carry the
  // time down to a single tick.
  EXPECT_EQ(json.find(R"({"lastSignInStr":"2026-01-04 23:59:00.0000000","awardList":[{"type":0,"num":1},)"),
            0u)
      << json;

  CSignInInfo back = CSignInInfo::FromJson(json);
  EXPECT_EQ(back.LastSignInTime(), DateTime(2026, 1, 4, 23, 59, 0));
  ASSERT_EQ(back.awardList.size(), 3u);
  EXPECT_EQ(back.awardList[2].type, 6);
  EXPECT_EQ(back.awardList[2].num, 1);
  EXPECT_EQ(back.iSignedDays, 3);
  EXPECT_TRUE(back.bSignToday);

  LogCapture log;
  back.lastSignInStr = "garbled";
  // The time is parsed from the text field when asked for, so the direct change above takes effect
  // at once. Unreadable text gives the same answer as never having signed in, plus the warning.
  EXPECT_EQ(back.LastSignInTime(), DateTime::MinValue());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "garbled"));
}

TEST(FarmPlotRecord, FreshPlotIsEmptyAndPlantedPlotRoundTrips) {
  LandData fresh;
  // An empty plot is marked by -1.
  EXPECT_EQ(fresh.seedType, -1);
  EXPECT_EQ(fresh.ripeTime(), DateTime::MinValue());

  LandData planted;
  planted.seedType = 2;
  planted.SetRipeTime(DateTime(2026, 7, 1, 10, 0, 0).AddTicks(5));
  // The ripe state and the random value are absent from the text while they hold their defaults,
  // and reading such a text gives a ripe state of 0.
  EXPECT_EQ(planted.ToJson(), R"({"seedType":2,"ripeTimeStr":"2026-07-01 10:00:00.0000005"})");
  LandData back = LandData::FromJson(planted.ToJson());
  EXPECT_EQ(back.seedType, 2);
  EXPECT_EQ(back.ripeTime().Ticks(), planted.ripeTime().Ticks());
  EXPECT_EQ(back.ripeState, 0);

  // A ripened plot keeps how it turned out (gold beans of level 3 here).
  planted.ripeState = 4;
  planted.random = 3;
  LandData ripe = LandData::FromJson(planted.ToJson());
  EXPECT_EQ(ripe.ripeState, 4);
  EXPECT_EQ(ripe.random, 3);
}

}  // namespace
