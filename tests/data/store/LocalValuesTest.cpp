/*
 * Checks small typed values bound to one store key each: they load when constructed and write to
 * the store on SetData. Building a second object on the same key shows what was really stored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/store/LocalBool.h"
#include "data/store/LocalDateTime.h"
#include "data/store/LocalInt.h"
#include "data/store/SPrefs.h"
#include "engine/base/Log.h"
#include "engine/store/Prefs.h"

namespace {

using eng::DateTime;
using eng::Prefs;

// The store is shared by the whole process, so it is reset on both sides of a test to keep keys
// from leaking between them.
class LocalValues : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::ResetForTests(); }
  void TearDown() override { Prefs::ResetForTests(); }
};

TEST_F(LocalValues, IntLoadsItsDefaultAndCallsBackAfterStoring) {
  LocalInt plain("Task_Index");
  EXPECT_EQ(plain.Data(), 0);
  plain.SetData(3);  // no callback: stores and writes only
  EXPECT_EQ(Prefs::GetInt("Task_Index"), 3);

  std::vector<int> seen;
  LocalInt counted("OnLineAward", -1, [&](int v) {
    seen.push_back(v);
    EXPECT_EQ(Prefs::GetInt("OnLineAward"), v);  // already persisted when told
  });
  EXPECT_EQ(counted.Data(), -1);
  EXPECT_FALSE(Prefs::HasKey("OnLineAward"));  // loading writes nothing
  counted.SetData(2);
  EXPECT_EQ(seen, std::vector<int>{2});
  // The stored 2 wins over the default of -1.
  EXPECT_EQ(LocalInt("OnLineAward", -1).Data(), 2);
}

TEST_F(LocalValues, BoolUsesTheFlagForm) {
  EXPECT_TRUE(LocalBool("IsFirstEnterCaiDi_Index", true).Data());
  LocalBool flag("IsFirstEnterCaiDi_Index", true);
  flag.SetData(false);
  EXPECT_EQ(Prefs::GetInt("IsFirstEnterCaiDi_Index", 9), 0);
  EXPECT_FALSE(LocalBool("IsFirstEnterCaiDi_Index", true).Data());
  Prefs::SetInt("IsFirstEnterCaiDi_Index", 2);
  // A stored 2 reads as false although the default is true: the default serves absent keys only.
  EXPECT_FALSE(LocalBool("IsFirstEnterCaiDi_Index", true).Data());
}

TEST_F(LocalValues, DateTimeConstructorsLoadDefaultOrWrite) {
  const DateTime t(2026, 5, 1, 8, 0, 0);
  EXPECT_EQ(LocalDateTime("OnlineTime", t).Data(), t);
  EXPECT_FALSE(Prefs::HasKey("OnlineTime"));

  // Argument order picks the behaviour: time first writes, key first only loads.
  LocalDateTime written(t, "OnlineTime");  // writes at once
  EXPECT_EQ(SPrefs::GetDateTime("OnlineTime"), t);
  EXPECT_EQ(LocalDateTime("OnlineTime").Data(), t);

  written.SetData(t.AddMinutes(30));
  EXPECT_EQ(LocalDateTime("OnlineTime", t).Data(), t.AddMinutes(30));

  eng::LogCapture log;
  EXPECT_EQ(LocalDateTime("never").Data(), DateTime::MinValue());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "\"never\""));
}

}  // namespace
