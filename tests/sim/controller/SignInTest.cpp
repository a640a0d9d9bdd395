#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "sim/controller/GameScene.h"

namespace {

// The week's seven rewards are rows 0..6 of a week; the strip is the bookkeeping under test.
class SignInScene : public GameScene {
 public:
  void OnApplicationPause(bool) override {}
  std::vector<CSignInAward> CreateAwardsList(int signedDays) override {
    std::vector<CSignInAward> list;
    const int week = (signedDays - 1) / 7;
    for (int i = 0; i < 7; ++i) list.push_back({week * 7 + i, 1});
    return list;
  }
};

class SignIn : public ::testing::Test {
 protected:
  void SetUp() override { eng::Prefs::ResetForTests(); }
  // Opens the strip and takes today's cell; the row id taken, or -1.
  int Take() {
    scene.GetSignIn();
    const auto award = scene.SignIn();
    return award ? award->type : -1;
  }
  eng::ScopedFakeClock clock{eng::DateTime(2026, 3, 2, 23, 59, 0)};
  SignInScene scene;
};

TEST_F(SignIn, OneCellADayAcrossMidnight) {
  EXPECT_EQ(scene.GetTomorrowSignInInfo(), 1);
  EXPECT_EQ(Take(), 0);
  EXPECT_EQ(Take(), -1);  // taken today already
  EXPECT_EQ(scene.GetTomorrowSignInInfo(), 1);
  clock.clock.AdvanceSeconds(120);  // 00:01 the next day
  EXPECT_EQ(Take(), 1);
  EXPECT_EQ(scene.GetSignInDaysTotal(), 2);
  EXPECT_EQ(scene.playerSignIn.iSignedDays, 2);
}

TEST_F(SignIn, AFullStripStartsAgainOnTheNextDay) {
  for (int day = 0; day < 7; ++day) {
    EXPECT_EQ(Take(), day);
    clock.clock.AdvanceSeconds(24 * 3600);
  }
  EXPECT_EQ(scene.GetTomorrowSignInInfo(), 0);  // eight days reach past the week: row 0
  scene.GetSignIn();
  EXPECT_EQ(scene.playerSignIn.iSignedDays, 0);
  EXPECT_FALSE(scene.playerSignIn.bSignToday);
  const auto award = scene.SignIn();
  ASSERT_TRUE(award);
  EXPECT_EQ(award->type, 7);  // the second week's first row
}

TEST_F(SignIn, MissedDaysDoNotResetTheStrip) {
  EXPECT_EQ(Take(), 0);
  clock.clock.AdvanceSeconds(5 * 24 * 3600);
  EXPECT_EQ(Take(), 1);
}

}  // namespace
