// The currency mall as the player sees it: opened from the home screen, the chest first and
// the timed gifts after it in order, taken gifts moved to the end, the counts "n/m" and the
// countdowns, the discount offer of the flash deal; a gift and a pack taken by taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/TargetFinder.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "progress/redpoint/RedPointMgr.h"
#include "sim/controller/ScriptMain.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/progress/packs/PackFixture.h"

namespace test {
namespace {

class Mall : public PackGame {
 protected:
  // The rows of the shown cells, top to bottom.
  std::vector<int> Shelf(PanelGetCoin* w) {
    std::vector<int> out;
    eng::Node* content = w->GetObject("Content");
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      eng::Node* cell = content->Child(i);
      if (cell->ActiveSelf()) out.push_back(cell->GetComponent<PayAwardItem>()->awardIndex);
    }
    return out;
  }
  static std::string Plain(eng::Text* t) { return t ? eng::TargetFinder::StripTags(t->GetText()) : "<none>"; }
  // A count with the words the language table gives it ("Videos 1/5").
  static std::string Labelled(const char* key, const std::string& count) {
    std::string t = LanguageManager::GetText(key);
    return t.replace(t.find("{0}"), 3, count);
  }
  static bool On(const eng::NodeRef& n) { return n.Get() && n.Get()->ActiveSelf(); }
  // A finger drags the list up, bringing the cells below the timed gifts into view.
  static std::string ScrollDown() { return "drag " + CellPath(9) + " " + CellPath(6) + " 1.0\nwait 1.5\n"; }
};

TEST_F(Mall, AFreshDayShowsTheChestFirstThenTheTimedGiftsAndTakenOnesGoToTheEnd) {
  PlayPacks(DesktopAdMode::Watch);
  PanelGetCoin* w = OpenMall();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Shelf(w), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 0, 2, 3, 4, 14, 15}));

  // Gift 6 taken and the chest at its limit: the chest goes last, the taken gift after it.
  ScriptMain::isUpdate = false;
  Seconds(601);
  ASSERT_TRUE(packs().OnSpecialGet(&row(6)));
  row(5).SetBuyTimes(row(5).data.couldBuyTimes);
  w->ShowUpdate();
  EXPECT_EQ(Shelf(w), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 1, 0, 2, 3, 4, 14, 15, 5, 6}));
  EXPECT_TRUE(On(w->Item(5)->mask)) << "the chest is masked for today";
  EXPECT_TRUE(On(w->Item(6)->mask));

  // The next day puts everything back.
  packs().OnDailyReset();
  w->ShowUpdate();
  EXPECT_EQ(Shelf(w), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 0, 2, 3, 4, 14, 15}));
  EXPECT_FALSE(On(w->Item(5)->mask));
}

TEST_F(Mall, TimedGiftsBeforeTheChestInTheTableStillStandInOrderRightAfterIt) {
  // A table whose timed gifts come first: their place never falls before the first cell.
  PlayPacks(DesktopAdMode::Watch);
  for (int type : {0, 1, 2}) row(type).data.getTime = 600;
  row(0).SetBuyTimes(row(0).data.couldBuyTimes == -1 ? 1 : row(0).data.couldBuyTimes);
  row(0).data.couldBuyTimes = 1;
  PanelGetCoin* w = OpenMall();
  ASSERT_NE(w, nullptr);
  const std::vector<int> shelf = Shelf(w);
  ASSERT_GE(shelf.size(), 4u);
  EXPECT_EQ(shelf[0], 5);
  EXPECT_EQ(shelf[1], 1);
  EXPECT_EQ(shelf[2], 2);
  EXPECT_EQ(shelf[3], 6);
  EXPECT_EQ(shelf.back(), 0) << "the taken one goes to the end";
}

TEST_F(Mall, CellsShowCountsCountdownsAndTheStarterGiftUntilTaken) {
  PlayPacks(DesktopAdMode::Watch);
  PanelGetCoin* w = OpenMall();
  ASSERT_NE(w, nullptr);
  PayAwardItem* chest = w->Item(5);
  EXPECT_EQ(Plain(chest->priceText.Get()), Labelled("ui_mall_videos", "0/5"));
  EXPECT_TRUE(On(chest->adMark));
  EXPECT_TRUE(On(chest->watchLabel));
  EXPECT_EQ(Plain(chest->nameText.Get()), row(5).data.show);
  PayAwardItem* daily = w->Item(1);
  // The ticket bag's two counts say what each counts: the videos watched, the bags taken today.
  EXPECT_EQ(Plain(daily->priceText.Get()), Labelled("ui_mall_videos", "0/1"));
  EXPECT_EQ(Plain(daily->takenText.Get()), Labelled("ui_mall_taken", "0/1"));
  EXPECT_NE(Plain(daily->priceText.Get()), Plain(daily->takenText.Get()));

  // A waiting gift counts down where its button will be; at 0 the button shows and pulses.
  PayAwardItem* gift = w->Item(6);
  ScriptMain::isUpdate = false;  // no guests, no rubbish, no inspector's ticket over the mall
  Seconds(1);
  const int64_t left = static_cast<int64_t>(row(6).GetSpan().TotalSeconds() + 0.999);
  ASSERT_GT(left, 540);
  std::string tip = LanguageManager::GetText("zxjl_sj");
  tip.replace(tip.find("{0}"), 3, "00:0" + std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") +
                                      std::to_string(left % 60));
  EXPECT_EQ(Plain(gift->tipText.Get()), tip);
  EXPECT_FALSE(gift->claim.Get()->GetNode()->ActiveSelf());
  EXPECT_FALSE(On(gift->redDot));
  Seconds(600);
  EXPECT_FALSE(gift->tipText.Get()->GetNode()->ActiveSelf());
  EXPECT_TRUE(gift->claim.Get()->GetNode()->ActiveSelf());
  EXPECT_TRUE(On(gift->redDot));
  EXPECT_TRUE(gift->claimAnim.Get()->GetBool("pulse"));

  // The starter gift: free at once, lights the Currency dots, gone once taken.
  PayAwardItem* starter = w->Item(PayAward::kStarterType);
  EXPECT_TRUE(starter->GetNode()->ActiveSelf());
  EXPECT_TRUE(On(starter->freeLabel));
  EXPECT_TRUE(RedPointMgr::ConditionHolds(RedPointMgr::RedPoint::Currency));
  const int64_t tickets = Tickets();
  EXPECT_EQ(RunScript(ScrollDown() + "tap " + CellPath(12) + "/Claim\nwait 0.3\n"), "");
  EXPECT_EQ(Tickets(), tickets + row(12).data.foodNum);
  EXPECT_FALSE(starter->GetNode()->ActiveSelf());
  EXPECT_EQ(Shelf(w).size(), 15u);
}

// A pack that asks for videos shows one play mark, on its button as every video button has it;
// a free pack shows none.
TEST_F(Mall, EachPackMarksAVideoOnceOnItsButtonAndAFreeOneNotAtAll) {
  PlayPacks(DesktopAdMode::Watch);
  PanelGetCoin* w = OpenMall();
  ASSERT_NE(w, nullptr);
  int videoPacks = 0, freePacks = 0;
  for (int index : Shelf(w)) {
    PayAwardItem* cell = w->Item(index);
    ASSERT_NE(cell, nullptr);
    if (!cell->claim.Get() || !cell->claim.Get()->GetNode()->ActiveInHierarchy()) continue;  // counting down
    std::vector<eng::Image*> images;
    cell->GetNode()->GetComponentsInChildren(images, false);
    std::vector<eng::Node*> marks;
    for (eng::Image* i : images)
      if (i->Sprite() == "icon/video" && i->GetNode()->ActiveInHierarchy()) marks.push_back(i->GetNode());
    const bool video = On(cell->watchLabel);
    (video ? videoPacks : freePacks) += 1;
    ASSERT_EQ(marks.size(), video ? 1u : 0u) << "pack " << index;
    if (video) {
      EXPECT_TRUE(marks[0]->IsChildOf(cell->claim.Get()->GetNode())) << "pack " << index;
    }
  }
  EXPECT_GT(videoPacks, 0);
  EXPECT_GT(freePacks, 0);
}

TEST_F(Mall, TheFlashDealOffersItsDiscountOnTheFirstPressOfTheDayThenCountsItsVideos) {
  PlayPacks(DesktopAdMode::Watch);
  PanelGetCoin* w = OpenMall();
  ASSERT_NE(w, nullptr);
  PayAwardHindle& flash = row(PayAward::kFlashType);
  ASSERT_EQ(flash.data.popTimes, 1);
  const std::string claim = CellPath(13) + "/Claim";
  EXPECT_EQ(RunScript(ScrollDown() + "tap " + claim + "\nwait 0.3\nexpect-active PanelGetCoin/Discount/DiscountCard/Go\n"),
            "");
  EXPECT_EQ(flash.PopTimes(), 0);
  EXPECT_EQ(flash.AdTimes(), 0) << "the offer comes instead of the video";
  test::ExpectTheCardFitsWhatShows(
      w->GetNode()->FindDeep("Discount"), {"DiscountCard"},
      {"DiscountTitle", "DiscountArt", "DiscountCoinsBack", "DiscountTicketsBack", "DiscountPrice", "Go"},
      60);  // a small card: its pieces no more than 30 pixels apart on a phone
  EXPECT_EQ(RunScript("tap PanelGetCoin/Discount/DiscountCard/Go\nwait 0.5\n"), "");
  EXPECT_EQ(flash.AdTimes(), 1);
  EXPECT_FALSE(w->DiscountShown()) << "the cell's refresh hides the offer";
  // Later presses go straight to the video.
  const int64_t tickets = Tickets();
  EXPECT_EQ(RunScript("tap " + claim + "\nwait 0.5\n"), "");
  EXPECT_FALSE(w->DiscountShown());
  EXPECT_EQ(flash.BuyTimes(), 1);
  EXPECT_EQ(Tickets(), tickets + flash.data.foodNum);
  // The next day offers the discount again.
  packs().OnDailyReset();
  w->ShowUpdate();
  EXPECT_EQ(RunScript("tap " + claim + "\nwait 0.3\nexpect-active PanelGetCoin/Discount/DiscountCard/Go\n"
                      "tap PanelGetCoin/Discount/DiscountCard/DiscountClose\nwait 0.2\n"),
            "");
  EXPECT_FALSE(w->DiscountShown());
  EXPECT_EQ(flash.AdTimes(), 0);
}

TEST_F(Mall, APlayerTakesATimedGiftAndTheChestByTapsWithEveryVideoWatched) {
  PlayPacks(DesktopAdMode::Watch);
  ScriptMain::isUpdate = false;
  const int64_t coins = Coins(), tickets = Tickets();
  std::string script = "tap PanelHome/Mall\nwait 0.3\nwait 600\n";
  script += "tap " + CellPath(6) + "/Claim\nwait 0.5\n";
  for (int k = 1; k <= 5; ++k) {
    script += "tap " + CellPath(5) + "/Claim\nwait 0.5\n";
    if (k < 5)
      script += "expect-text " + CellPath(5) + "/Price/PriceText " + Labelled("ui_mall_videos", std::to_string(k) + "/5") +
                "\n";
  }
  script += "expect-active " + CellPath(5) + "/Mask\ntap PanelGetCoin/Close\nwait 0.3\n";
  EXPECT_EQ(RunScript(script, 800), "");
  EXPECT_EQ(Coins(), coins + row(6).data.coinNum + row(5).data.coinNum);
  EXPECT_EQ(Tickets(), tickets + row(6).data.foodNum + row(5).data.foodNum);
  EXPECT_EQ(row(6).BuyTimes(), 1);
  EXPECT_EQ(row(5).BuyTimes(), 1);
  PanelGetCoin* mall = UIManager::GetUI<PanelGetCoin>();
  EXPECT_TRUE(mall == nullptr || !UIManager::IsExitShowUI(mall)) << "Close closes the mall";
}

TEST_F(Mall, WithFailingVideosNoPackCountsAndTheFreeGiftStillPays) {
  for (DesktopAdMode mode : {DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    PlayPacks(mode);
    ScriptMain::isUpdate = false;
    const int64_t tickets = Tickets();
    EXPECT_EQ(RunScript("tap PanelHome/Mall\nwait 0.3\ntap " + CellPath(5) + "/Claim\nwait 6\n"
                        "expect-text " + CellPath(5) + "/Price/PriceText " + Labelled("ui_mall_videos", "0/5") + "\n"
                        + ScrollDown() + "tap " + CellPath(12) + "/Claim\nwait 0.3\n"),
              "");
    EXPECT_EQ(row(5).AdTimes(), 0);
    EXPECT_EQ(Tickets(), tickets + row(12).data.foodNum);
    Stop();
  }
}

}  // namespace
}  // namespace test
