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
  // Today takes the second week's first row (7), so tomorrow previews its second (8).
  EXPECT_EQ(scene.GetTomorrowSignInInfo(), 8);
  scene.GetSignIn();
  EXPECT_EQ(scene.playerSignIn.iSignedDays, 0);
  EXPECT_FALSE(scene.playerSignIn.bSignToday);
  const auto award = scene.SignIn();
  ASSERT_TRUE(award);
  EXPECT_EQ(award->type, 7);  // the second week's first row
}

TEST_F(SignIn, TheHomePreviewIsTheRowTheNextDayPaysInEveryWeek) {
  // Signed days before today, and the row id previewed before and after today's sign-in.
  struct Case {
    int signedBefore;
    int previewOpen;
    int previewTaken;
  };
  for (const Case c : {Case{0, 1, 1}, Case{5, 6, 6}, Case{6, 7, 7}, Case{7, 8, 8}, Case{13, 14, 14},
                       Case{20, 21, 21}}) {
    eng::Prefs::ResetForTests();
    for (int day = 0; day < c.signedBefore; ++day) {
      Take();
      clock.clock.AdvanceSeconds(24 * 3600);
    }
    EXPECT_EQ(scene.GetTomorrowSignInInfo(), c.previewOpen) << c.signedBefore << " days signed";
    EXPECT_EQ(Take(), c.signedBefore) << "today pays the row after the days signed";
    EXPECT_EQ(scene.GetTomorrowSignInInfo(), c.previewTaken) << c.signedBefore << " days signed";
    clock.clock.AdvanceSeconds(24 * 3600);
    EXPECT_EQ(Take(), c.previewTaken) << "the next day pays what was previewed";
  }
}

TEST_F(SignIn, AClockSetBackWithTheStripOpenTakesNothingAndUsesUpNoDay) {
  EXPECT_EQ(Take(), 0);
  clock.clock.AdvanceSeconds(24 * 3600);
  scene.GetSignIn();  // the window opens on the next day: cell 2 is open
  ASSERT_FALSE(scene.playerSignIn.bSignToday);
  clock.clock.AdvanceSeconds(-2 * 24 * 3600);  // back before the first sign-in
  EXPECT_FALSE(scene.SignIn()) << "nothing is taken: today is no new day any more";
  EXPECT_EQ(scene.GetSignInDaysTotal(), 1);
  EXPECT_EQ(scene.playerSignIn.iSignedDays, 1);
  clock.clock.AdvanceSeconds(2 * 24 * 3600);  // the clock is right again
  EXPECT_EQ(Take(), 1) << "the day's cell is still open";
  EXPECT_EQ(scene.GetSignInDaysTotal(), 2);
}

TEST_F(SignIn, MissedDaysDoNotResetTheStrip) {
  EXPECT_EQ(Take(), 0);
  clock.clock.AdvanceSeconds(5 * 24 * 3600);
  EXPECT_EQ(Take(), 1);
}

}  // namespace
