/*
 * Plays the visits of the god of wealth and of the inspector in the running game. Most tests store
 * a level and a shower count, start the game, and call OnCruise or OnCheck to begin a visit
 * without waiting for its schedule. They then tap through scripts or answer the video directly,
 * let game time pass, and compare tickets, coins, the shower count and the hired level with what
 * was held before. Starting values must be stored before the game starts, and a test that plays
 * twice stops the first game before storing new ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "framework/ui/UIManager.h"
#include "sim/guests/Mover.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/staff/StaffMgr.h"
#include "sim/visitors/Caishen.h"
#include "sim/visitors/Checker.h"
#include "sim/visitors/PanelAdCaishen.h"
#include "sim/visitors/PanelCaishen.h"
#include "sim/visitors/PanelTicket.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace {

class Visitors : public test::RewardGame {
 protected:
  // The game at restaurant level index `level` with `showers` completed coin showers.
  PanelHome* PlayAt(int level, int showers, DesktopAdMode mode = DesktopAdMode::Watch) {
    // The stored level is an index from 0, one less than the level number: 4 here is level 5 in
    // the table.
    eng::Prefs::SetInt("Restaurant", level);
    eng::Prefs::SetInt("caishenCollect", showers);
    return Play(mode);
  }
  Caishen& god() { return *Caishen::Inst; }
  int64_t Tickets() const { return PlayerInfo::Inst().Money(); }
  StaffHindle* FortuneStaff() { return DataManager::GetModle<Staff>().data.Find(Caishen::kStaffId); }
};

TEST_F(Visitors, TheGodsGiftGrowsWithHisShowersAndTheLevelNumber) {
  // n is the number of the shower being paid for and L the level number. The gift doesn't rise
  // evenly with n: at L 5 the tenth pays 230 and the eleventh 130.
  struct Case {
    int n, L, want;
  } cases[] = {{10, 5, 230}, {11, 5, 130}, {1, 5, 50}, {0, 5, 30}, {10, 1, 70}, {50, 3, 90}};
  for (const Case& c : cases) EXPECT_EQ(Caishen::Reward(c.n, c.L), c.want) << "n " << c.n << ", L " << c.L;
}

TEST_F(Visitors, AWatchedVideoStartsATenSecondShowerThatPaysTheGiftThePromptShowed) {
  // Nine showers are stored, so the coming one is the tenth and the prompt must offer Reward(10,
  // 5), which is 230.
  ASSERT_NE(PlayAt(4, 9), nullptr);
  ASSERT_EQ(DataManager::GetModle<Restaurant>().curLevel().level, 5);
  god().OnCruise();
  EXPECT_TRUE(Shown("caishen"));
  // RunScript returns an empty text when each step of the script succeeded; otherwise the text is
  // shown in the failure.
  EXPECT_EQ(RunScript("tap PanelHome/caishen\nwait 0.5\nexpect-text PanelAdCaishen/Num x230\n"), "");
  const int64_t tickets = Tickets();
  EXPECT_EQ(RunScript("tap PanelAdCaishen/Ad\nwait 1\nexpect-active PanelCaishen/Click\n"), "");
  EXPECT_TRUE(god().hasClick);
  // A tap on him while he showers changes nothing.
  god().Btn_Click();
  EXPECT_EQ(UIManager::GetUI<PanelAdCaishen>(), nullptr);
  // The timer runs down from disappearTime. About a second has gone, so it must be below the start
  // but by less than 1.5; a tap that restarted it would put it back at the full time.
  EXPECT_LT(god().disappearTimer, Caishen::disappearTime);
  EXPECT_GT(god().disappearTimer, Caishen::disappearTime - 1.5f);
  auto* shower = UIManager::GetUI<PanelCaishen>();
  ASSERT_NE(shower, nullptr);
  // The second tap follows the first at once and is ignored; the third comes after a 0.3 s wait
  // and counts.
  EXPECT_EQ(RunScript("tap PanelCaishen/Click\ntap PanelCaishen/Click\nwait 0.3\ntap PanelCaishen/Click\n"
                      "wait 0.3\n"),
            "");
  // Five coins or one ticket stand for one counted tap, so the sum is 2 whichever of them the taps
  // won.
  EXPECT_EQ(shower->coinsWon / 5 + shower->ticketsWon, 2) << "two taps count: the second came within 0.2 s";
  // Copied now because the shower window is gone by the end of the test, while the ticket total
  // below still needs its winnings.
  const int64_t tapTickets = shower->ticketsWon;
  Seconds(9);
  EXPECT_FALSE(god().IsShow());
  EXPECT_EQ(PlayerInfo::Inst().CaishenCollectTimes(), 10);
  EXPECT_EQ(Tickets(), tickets + tapTickets + 230);
  EXPECT_EQ(home->caishenCount.Get()->GetText(), "x130") << "the next shower's gift";
  EXPECT_FALSE(Shown("caishen"));
  Seconds(2);
  EXPECT_EQ(UIManager::GetUI<PanelCaishen>(), nullptr);
}

TEST_F(Visitors, WithoutAWatchedVideoHeWalksOnAndNothingIsCounted) {
  // Fail and Silent are the two ways to go without a watched video; both must leave him walking
  // on.
  for (DesktopAdMode mode : {DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    ASSERT_NE(PlayAt(2, 3, mode), nullptr);
    god().OnCruise();
    god().Btn_Click();
    ASSERT_NE(UIManager::GetUI<PanelAdCaishen>(), nullptr);
    const int64_t tickets = Tickets();
    // The wait gives the prompt time to offer its Close button before the script taps it.
    EXPECT_EQ(RunScript("tap PanelAdCaishen/Ad\nwait 7\nexpect-active PanelAdCaishen/Close\n"
                        "tap PanelAdCaishen/Close\nwait 0.5\n"),
              "");
    EXPECT_FALSE(god().hasClick);
    EXPECT_FALSE(god().isOpenAd);
    EXPECT_TRUE(god().mover->Enabled()) << "walking on";
    // Long enough for him to finish his walk, so the count and the tickets are compared after the
    // whole visit.
    Seconds(120);
    EXPECT_FALSE(god().IsShow()) << "his tour ends";
    EXPECT_EQ(PlayerInfo::Inst().CaishenCollectTimes(), 3);
    EXPECT_EQ(Tickets(), tickets);
    Stop();
  }
}

TEST_F(Visitors, TheFiftiethShowerHiresHimAndLaterShowersLeaveHisLevelAlone) {
  ASSERT_NE(PlayAt(2, 49), nullptr);
  ASSERT_NE(FortuneStaff(), nullptr);
  ASSERT_FALSE(FortuneStaff()->IsUnlock());
  god().OnCruise();
  // Answers the video directly, without prompt or tap; the 11 seconds that follow outlast the
  // ten-second shower.
  god().OnAdAnswer(true);
  Seconds(11);
  EXPECT_EQ(PlayerInfo::Inst().CaishenCollectTimes(), 50);
  EXPECT_EQ(FortuneStaff()->Level(), 0);
  // The default -9 is no level in use, so a missing entry can't pass for level 0 or for -1.
  EXPECT_EQ(eng::Prefs::GetInt("Staff_Level" + std::string(Caishen::kStaffId), -9), 0) << "stored";
  // From now on only the inspector is scheduled.
  Stop();  // a fresh store
  eng::Prefs::SetInt("Staff_Levelfwy_cs", 3);
  ASSERT_NE(PlayAt(2, 60), nullptr);
  // Starts at a level above 0, so a second hire that set him back to 0 would show.
  ASSERT_EQ(FortuneStaff()->Level(), 3);
  god().OnCruise();
  god().OnAdAnswer(true);
  Seconds(11);
  EXPECT_EQ(PlayerInfo::Inst().CaishenCollectTimes(), 61);
  EXPECT_EQ(FortuneStaff()->Level(), 3);
  Seconds(600);
  EXPECT_FALSE(god().IsShow()) << "he no longer visits";
}

TEST_F(Visitors, TheFineNeverTakesMoreThanTheCoinsHeld) {
  // The payment is the smaller of fine and coins: 100 against 40 takes 40, and 100 against 500
  // takes 100.
  struct Case {
    int64_t fine, coins, paid;
  } cases[] = {{100, 40, 40}, {100, 500, 100}, {100, 0, 0}, {0, 50, 0}};
  for (const Case& c : cases) EXPECT_EQ(Checker::Payable(c.fine, c.coins), c.paid) << c.fine << " vs " << c.coins;

  ASSERT_NE(PlayAt(2, 0), nullptr);
  Rubbish* spot = RubbishMgr::Inst->rubbish.at(0);
  // The rubbish has to be lying there before the inspector sets out, as his visit needs a spot to
  // fine.
  spot->OnShow();
  Checker::Inst->OnCheck();
  EXPECT_TRUE(Shown("checker"));
  ASSERT_TRUE(run->StepUntil([] { return UIManager::GetUI<PanelTicket>() != nullptr; }, 60 * 25)) << "a fine";
  auto* ticket = UIManager::GetUI<PanelTicket>();
  EXPECT_EQ(ticket->fine, DataManager::GetModle<Restaurant>().curLevel().rubishCost);
  test::ExpectTheCardFitsWhatShows(ticket, {"Panel"},
                                   {"Title", "Figure", "Text", "DateLabel", "AmountLabel", "Amount", "Confirm"});
  // Brings the purse to exactly 40 whatever was earned so far: with 500 held the deal is -460. The
  // 0 expected after confirming relies on this level's fine being at least 40.
  PlayerInfo::Inst().CoinDeal(40 - Coins(), Currency::Coin);
  EXPECT_EQ(RunScript("tap PanelTicket/Confirm\nwait 0.5\n"), "");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(UIManager::GetUI<PanelTicket>(), nullptr);
  Seconds(60);
  EXPECT_FALSE(Checker::Inst->IsShow()) << "gone by the entrance";
  EXPECT_FALSE(Shown("checker"));
}

TEST_F(Visitors, AnInspectorWhoseSpotIsSweptBeforeHeArrivesLeavesWithoutAFine) {
  ASSERT_NE(PlayAt(2, 0), nullptr);
  Rubbish* spot = RubbishMgr::Inst->rubbish.at(2);
  spot->OnShow();
  Checker::Inst->OnCheck();
  // He picks his target when he sets out, so the sweep that follows happens while he is on his way
  // to it.
  ASSERT_EQ(Checker::Inst->target, spot);
  spot->Btn_Click();  // the player sweeps it
  // Read after the sweep, so what sweeping may earn isn't counted. The check below allows more
  // coins, since the restaurant can earn during the minute.
  const int64_t coins = Coins();
  Seconds(60);
  EXPECT_EQ(UIManager::GetUI<PanelTicket>(), nullptr);
  EXPECT_FALSE(Checker::Inst->IsShow());
  EXPECT_GE(Coins(), coins);
}

}  // namespace
