/*
 * Runs the backyard farm in the whole game and checks its two visitors: the thief who steals a
 * crop and the vendor who sells seeds. Each test starts with PlayFarm(), and Seconds() moves game
 * time on so that the visitors' states can be read between steps. The thief tests sow plots
 * directly and follow him from arrival to theft or flight. The vendor test goes through the real
 * screens by script, and its steps build on each other: the coins and sold marks left by one
 * purchase set up the next check.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/profile/PlayerInfo.h"
#include "framework/ui/UIManager.h"
#include "sidegames/farm/PanelSeedStore.h"
#include "sidegames/farm/SaleMan.h"
#include "sidegames/farm/SeedItem.h"
#include "sidegames/farm/Thief.h"
#include "tests/sidegames/farm/FarmFixture.h"

namespace {

using test::FarmGame;

class BackyardVisitors : public FarmGame {
 protected:
  // Fetched anew on each call, so the loops below hold no reference across Stop() and the next
  // PlayFarm().
  Thief& thief() { return *farm().thief; }
  SaleMan& saleMan() { return *farm().saleMan; }
};

TEST_F(BackyardVisitors, TheThiefComesEvery240SecondsOnlyWhileAPlotHoldsACrop) {
  ASSERT_NE(PlayFarm(), nullptr);
  Seconds(300);
  EXPECT_FALSE(thief().IsShow()) << "nothing to steal";
  // The wait counts from the sowing: a clock that had run on through the 300 empty seconds would
  // bring him at 480, just 180 seconds from here, and fail the check at 239.
  land(4).Seed(&crop(7));
  Seconds(239);
  EXPECT_FALSE(thief().IsShow());
  Seconds(2);
  ASSERT_TRUE(thief().IsShow());
  EXPECT_EQ(thief().state, Thief::State::Going);
  EXPECT_TRUE(Shown("thief")) << "the home screen's thief button";
}

TEST_F(BackyardVisitors, ATapWithin20SecondsSavesTheCropAndFromThe20thSecondComesTooLate) {
  struct Case {
    double before;  // seconds from his arrival to the tap
    bool saved;
  };
  for (const Case c : {Case{19.9, true}, Case{20.0, false}}) {
    ASSERT_NE(PlayFarm(), nullptr);
    land(0).Seed(&crop(7));
    // Brings him at once, without the 240-second wait, so c.before counts from his arrival.
    thief().OnShow();
    Seconds(c.before);
    thief().Btn_Click();
    EXPECT_EQ(thief().state == Thief::State::Runing, c.saved) << c.before;
    // Time enough for a theft under way to finish, so the plot shows the outcome.
    Seconds(4);
    EXPECT_EQ(land(0).HasCrop(), c.saved) << c.before;
    EXPECT_FALSE(Shown("thief"));
    Seconds(10);
    EXPECT_FALSE(thief().IsShow()) << "gone by the way he came";
    Stop();
  }
}

TEST_F(BackyardVisitors, APlotClearedOrSownAgainWhileHeSneaksUpIsLeftAlone) {
  for (bool sowAgain : {false, true}) {
    ASSERT_NE(PlayFarm(), nullptr);
    land(2).Seed(&crop(7));
    thief().OnShow();
    // Just past the 20-second limit, so he is already on his way to the plot.
    Seconds(20.1);
    ASSERT_EQ(thief().state, Thief::State::Stealing);
    land(2).OnSteal();  // the crop goes before he gets there (here: cleared)
    // A different crop from the first, so the seedType check below proves that the new sowing is
    // the one still standing.
    if (sowAgain) land(2).Seed(&crop(1));
    Seconds(4);
    EXPECT_EQ(land(2).HasCrop(), sowAgain);
    if (sowAgain) {
      EXPECT_EQ(land(2).record.seedType, 1);
    }
    Stop();
  }
}

TEST_F(BackyardVisitors, TheSeedVendorSellsEachOfHisSixSeedsOnceAndLeavesWhenSoldOut) {
  ASSERT_NE(PlayFarm(), nullptr);
  ASSERT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"
                      "tap GameScene/Rooms/Backyard/Scroll/Content/SaleMan\nwait 0.5\n"
                      "expect-active PanelSeedStore/Quit\n"),
            "");
  auto* store = UIManager::GetUI<PanelSeedStore>();
  ASSERT_NE(store, nullptr);
  ASSERT_EQ(saleMan().sale.size(), 6u);
  CropHindle* first = saleMan().sale[0];
  const int seeds = first->SeedNum();
  // CoinDeal adds a signed amount, so the balance becomes exactly the price. The purchase then
  // leaves 0 coins, which the refused second purchase relies on.
  PlayerInfo::Inst().CoinDeal(first->data.sold - Coins(), Currency::Coin);  // just enough
  const std::string cell = "PanelSeedStore/Panel/Seeds/SeedItem";
  EXPECT_EQ(RunScript("tap " + cell + "1/Sale/Buy\nwait 0.3\nexpect-active " + cell + "1/Sold\n"), "");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(first->SeedNum(), seeds + 1);
  EXPECT_TRUE(SaleMan::saleState[0]);
  // Without the coins nothing changes.
  CropHindle* second = saleMan().sale[1];
  const int secondSeeds = second->SeedNum();
  EXPECT_FALSE(store->items[1]->Btn_Buy());
  EXPECT_EQ(LastTip(), TextOfKey("jbbg"));
  EXPECT_EQ(second->SeedNum(), secondSeeds);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(SaleMan::saleState[1]);
  EXPECT_FALSE(store->items[0]->Btn_Buy()) << "a sold seed is not sold twice";
  EXPECT_EQ(RunScript("tap PanelSeedStore/Quit\nwait 0.5\n"), "");
  EXPECT_EQ(saleMan().state, SaleMan::State::Saleing) << "five seeds left";

  PlayerInfo::Inst().CoinDeal(10'000'000, Currency::Coin);
  EXPECT_EQ(RunScript("tap GameScene/Rooms/Backyard/Scroll/Content/SaleMan\nwait 0.5\n"), "");
  // Cells are numbered from 1 but sale and saleState from 0: SeedItem2 is sale[1], the seed
  // refused above for want of coins.
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(RunScript("tap " + cell + std::to_string(i) + "/Sale/Buy\nwait 0.2\n"), "");
  EXPECT_EQ(RunScript("tap PanelSeedStore/Quit\nwait 3\n"), "");
  EXPECT_EQ(saleMan().state, SaleMan::State::Outing);
  EXPECT_FALSE(saleMan().GetNode()->ActiveSelf());
  // The backyard opened again brings him back with new stock.
  EXPECT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/datang\nwait 1\n"
                      "tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"),
            "");
  EXPECT_EQ(saleMan().state, SaleMan::State::Saleing);
  EXPECT_FALSE(SaleMan::saleState[0]);
}

}  // namespace
