// The packs of the currency mall: packs earned with videos count each watched video and pay
// once, timed gifts ripen with play time only, and the table's limits hold before any video
// is asked for; the daily reset clears every count but the once-ever rows'.
#include <gtest/gtest.h>

#include <string>

#include "sim/controller/ScriptMain.h"
#include "tests/progress/packs/PackFixture.h"

namespace test {
namespace {

class Packs : public PackGame {
 protected:
  // One video towards `r`; whether it was asked for, and what the answer said.
  struct Video {
    bool asked = false;
    int answers = 0;
    bool granted = false;
  };
  Video WatchFor(PayAwardHindle& r) {
    Video v;
    v.asked = packs().EarnByAd(&r, [&v](bool granted) {
      ++v.answers;
      v.granted = granted;
    });
    Seconds(0.5);
    return v;
  }
  int VideosShown() { return ScriptMain::Inst->GetWatchVideoADCount(); }
};

TEST_F(Packs, APackOfThreeVideosCountsEachStoresTheCountAndPaysOnceOnTheThird) {
  PlayPacks(DesktopAdMode::Watch);
  PayAwardHindle* bundle = &row(3);  // 60 food tickets for 3 videos
  ASSERT_EQ(bundle->data.adTimes, 3);
  ASSERT_EQ(bundle->data.coinNum, 0);
  const int64_t tickets = Tickets();
  for (int k = 1; k <= 2; ++k) {
    const Video v = WatchFor(*bundle);
    EXPECT_TRUE(v.asked);
    EXPECT_EQ(v.answers, 1);
    EXPECT_FALSE(v.granted) << "video " << k;
    EXPECT_EQ(bundle->AdTimes(), k);
    EXPECT_EQ(bundle->BuyTimes(), 0);
    EXPECT_EQ(Tickets(), tickets) << "nothing is paid before the third video";
  }
  // The count is kept across a restart.
  RestartPacks(60);
  bundle = &row(3);
  EXPECT_EQ(bundle->AdTimes(), 2);
  const Video third = WatchFor(*bundle);
  EXPECT_TRUE(third.granted);
  EXPECT_EQ(bundle->AdTimes(), 0) << "the count starts again";
  EXPECT_EQ(bundle->BuyTimes(), 1);
  EXPECT_EQ(Tickets(), tickets + 60);
  RestartPacks(60);
  EXPECT_EQ(row(3).BuyTimes(), 1);
  EXPECT_EQ(Tickets(), tickets + 60);
}

TEST_F(Packs, AFailedOrSilentVideoCountsNothingAndTheNextVideoCanBeAsked) {
  for (DesktopAdMode mode : {DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    PlayPacks(mode);
    const Video v = WatchFor(row(3));
    EXPECT_TRUE(v.asked);
    Seconds(6);  // a silent video is given up after 5 s
    EXPECT_EQ(v.answers, 0);
    EXPECT_EQ(row(3).AdTimes(), 0);
    EXPECT_FALSE(PayAward::AdPending()) << "the pack can be tried again";
    EXPECT_TRUE(packs().EarnByAd(&row(3)));
    Seconds(6);
    Stop();
  }
}

TEST_F(Packs, AtItsLimitAPackAsksForNoVideoAndOnlyTheOnceEverRowsKeepTheirCountOverADailyReset) {
  PlayPacks(DesktopAdMode::Watch);
  struct Case {
    int type;
    int takes;         // times it can be taken in one day
    bool keepsCount;   // over the daily reset
  };
  for (const Case c : {Case{0, 5, false}, Case{1, 1, false}, Case{2, 5, false}, Case{15, 1, true}}) {
    PayAwardHindle& r = row(c.type);
    ASSERT_EQ(r.data.couldBuyTimes, c.takes) << c.type;
    for (int k = 0; k < c.takes; ++k)
      for (int a = 0; a < r.data.adTimes; ++a) WatchFor(r);
    EXPECT_EQ(r.BuyTimes(), c.takes) << c.type;
    EXPECT_FALSE(r.IsCouldBuy()) << c.type;
    const int shown = VideosShown();
    const Video refused = WatchFor(r);
    EXPECT_FALSE(refused.asked) << c.type;
    EXPECT_EQ(VideosShown(), shown) << "no video for pack " << c.type << " at its limit";
    EXPECT_EQ(r.AdTimes(), 0);

    packs().OnDailyReset();
    EXPECT_EQ(r.BuyTimes(), c.keepsCount ? c.takes : 0) << c.type;
    EXPECT_EQ(r.IsCouldBuy(), !c.keepsCount) << c.type;
  }
  // A row without a limit (-1; the shipped table gives every pack one) pays every video.
  PayAwardHindle& pocket = row(0);
  pocket.data.couldBuyTimes = -1;
  const int taken = pocket.BuyTimes();
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(WatchFor(pocket).granted) << k;
  EXPECT_EQ(pocket.BuyTimes(), taken + 7);

  // The starter gift is free and once ever.
  PayAwardHindle& starter = row(PayAward::kStarterType);
  EXPECT_TRUE(starter.IsCouldGet());
  EXPECT_FALSE(WatchFor(starter).asked) << "the starter gift is not earned with videos";
  const int64_t tickets = Tickets();
  EXPECT_TRUE(packs().OnSpecialGet(&starter));
  EXPECT_EQ(Tickets(), tickets + starter.data.foodNum);
  packs().OnDailyReset();
  EXPECT_FALSE(packs().OnSpecialGet(&starter));
  EXPECT_EQ(Tickets(), tickets + starter.data.foodNum);
}

TEST_F(Packs, ThePackOfTheQuotaWindowIsEarnedByItsVideosOnce) {
  PlayPacks(DesktopAdMode::Watch);
  PayAwardHindle& quota = row(PayAward::kQuotaType);
  EXPECT_EQ(home->GetObject("Quota")->ActiveSelf(), true) << "offered until taken";
  int counted = 0, granted = 0;
  for (int k = 0; k < quota.data.adTimes + 2; ++k) {
    packs().OnPay([&](bool g) {
      ++counted;
      granted += g ? 1 : 0;
    });
    Seconds(0.5);
  }
  EXPECT_EQ(counted, quota.data.adTimes) << "videos after the grant are not asked for";
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(quota.BuyTimes(), 1);
  home->UpdateQuota();
  EXPECT_FALSE(home->GetObject("Quota")->ActiveSelf());
}

TEST_F(Packs, ASixHundredSecondGiftIsReadyAfterTenMinutesOfPlayAndTimeAwayDoesNotCount) {
  PlayPacks(DesktopAdMode::Watch);
  PayAwardHindle* gift = &row(6);
  ASSERT_EQ(gift->data.getTime, 600);
  // The day's wait began at the start (the daily reset), before the launch bar.
  const double atStart = gift->GetSpan().TotalSeconds();
  EXPECT_GT(atStart, 580);
  EXPECT_LE(atStart, 600);
  Seconds(300);
  EXPECT_FALSE(gift->IsCouldGet());
  const double left = gift->GetSpan().TotalSeconds();
  EXPECT_NEAR(left, atStart - 300, 1.5);

  // Three hours away: the gift still needs what was left.
  RestartPacks(3 * 3600);
  ScriptMain::isUpdate = false;  // no bills from here on: the balance moves only by the gift
  gift = &row(6);
  // Only the new start's launch bar (a few seconds of play) has passed for it.
  const double afterRestart = gift->GetSpan().TotalSeconds();
  EXPECT_LE(afterRestart, left);
  EXPECT_GT(afterRestart, left - 10);
  const int64_t coins = Coins();
  Seconds(afterRestart - 5);
  EXPECT_FALSE(gift->IsCouldGet());
  EXPECT_FALSE(packs().OnSpecialGet(gift)) << "pressed too early it pays nothing";
  EXPECT_EQ(Coins(), coins);
  Seconds(6);
  EXPECT_TRUE(gift->IsCouldGet());
  EXPECT_TRUE(packs().OnSpecialGet(gift));
  EXPECT_EQ(Coins(), coins + gift->data.coinNum);
  EXPECT_EQ(gift->BuyTimes(), 1);
  EXPECT_FALSE(packs().OnSpecialGet(gift)) << "once a day";
}

TEST_F(Packs, AGiftAllowedTwiceADayWaitsItsTimeAgainAfterEachTake) {
  PlayPacks(DesktopAdMode::Watch);
  PayAwardHindle& gift = row(6);
  gift.data.couldBuyTimes = 2;
  PayAwardHindle& starter = row(PayAward::kStarterType);
  ASSERT_TRUE(packs().OnSpecialGet(&starter));
  EXPECT_FALSE(packs().IsShowRed()) << "nothing is ready on a fresh day once the starter gift is taken";
  Seconds(601);
  EXPECT_TRUE(packs().IsShowRed());
  ASSERT_TRUE(packs().OnSpecialGet(&gift));
  EXPECT_FALSE(gift.IsCouldGet()) << "the second take waits 600 s again";
  EXPECT_FALSE(packs().OnSpecialGet(&gift));
  EXPECT_FALSE(packs().IsShowRed());
  Seconds(590);
  EXPECT_FALSE(gift.IsCouldGet());
  Seconds(11);
  EXPECT_TRUE(packs().OnSpecialGet(&gift));
  EXPECT_EQ(gift.BuyTimes(), 2);
  EXPECT_FALSE(gift.IsCouldBuy());
  Seconds(700);
  EXPECT_FALSE(gift.IsCouldGet()) << "no third take today";
}

TEST_F(Packs, TheDailyResetStartsEveryTimedGiftsWaitAndTheDiscountOffersAgain) {
  PlayPacks(DesktopAdMode::Watch);
  PayAwardHindle& flash = row(PayAward::kFlashType);
  flash.SetPopTimes(0);
  Seconds(100);
  packs().OnDailyReset();
  EXPECT_EQ(flash.PopTimes(), flash.data.popTimes);
  for (PayAwardHindle* r : packs().GetTimeAward()) {
    EXPECT_NEAR(r->GetSpan().TotalSeconds(), r->data.getTime, 1) << r->data.type;
    EXPECT_FALSE(r->IsCouldGet());
  }
}

}  // namespace
}  // namespace test
