// Coins for a video when a purchase runs short: the offer grows with every video watched
// today, is capped at twice the base, starts again the next day, and a failed or silent
// video pays nothing and leaves the window working.
#include <gtest/gtest.h>

#include <string>

#include "data/models/AdLevelManager.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "data/format/DataTool.h"
#include "progress/rewards/PanelAdGet.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/rooms/RoomMgr.h"
#include "ui/menu/MenuHooks.h"
#include "ui/shop/ShopHooks.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace test {
namespace {

// Raises a shortfall in coins or tickets, answers it with a video whose outcome is chosen by the
// mode given to Play, and compares the coins held before and after. The offer depends on the day's
// video count in PlayerInfo, so the order of videos within a test matters and each paid one
// changes the next amount. Some tests press the window's buttons directly, while others tap them
// by path through a script. Play has to come first, because the window and the base amount are
// read from the running game.
class AdGet : public RewardGame {
 protected:
  PanelAdGet* Shown() { return UIManager::GetUI<PanelAdGet>(); }
  // One shortfall answered with a video; what it paid.
  int64_t WatchOnce(Currency currency = Currency::Coin) {
    // A price a million above the coins held is a shortfall however much earlier videos have paid.
    PanelAdGet* w = PanelAdGet::ShowTip(currency, Coins() + 1'000'000);
    EXPECT_NE(w, nullptr);
    // Read after the window has opened, so the difference returned covers only what the video
    // pays.
    const int64_t before = Coins();
    w->Btn_Ad();
    Seconds(0.3);
    EXPECT_EQ(Shown(), nullptr) << "the window closes once it paid";
    return Coins() - before;
  }
};

TEST(AdGetOffer, GrowsATenthOfTheBasePerVideoAndShowsMaxFromTheNinth) {
  // No game is started for this test, so the texts that OfferFor builds from have to be loaded
  // here.
  LanguageManager::Init();
  struct Case {
    int watched;
    int64_t coins;
    bool max;
  };
  // With a base of 1000 each video watched adds 100, so five give 1500. The MAX mark appears at
  // nine, when the offer is 1900 and the next step already reaches the cap of 2000.
  for (const Case c : {Case{0, 1000, false}, Case{1, 1100, false}, Case{5, 1500, false}, Case{8, 1800, false},
                       Case{9, 1900, true}, Case{10, 2000, true}}) {
    const PanelAdGet::Offer offer = PanelAdGet::OfferFor(1000, c.watched);
    EXPECT_EQ(offer.coins, c.coins) << c.watched << " watched";
    EXPECT_EQ(offer.adTips.find("MAX") != std::string::npos, c.max) << offer.adTips;
    // Short as every amount ("1K"); no "+0" before the first video.
    EXPECT_NE(offer.coinNums.find(">1K<"), std::string::npos) << offer.coinNums;
    if (c.watched == 0)
      EXPECT_EQ(offer.coinNums.find('+'), std::string::npos) << offer.coinNums;
    else
      EXPECT_NE(offer.coinNums.find("+" + DataTool::FormatCurrency(c.coins - 1000, 2) + "<"), std::string::npos)
          << offer.coinNums;
    // The button names the gain after the next video, not the present one: with 0 watched it says
    // +10%, with 5 it says +60%. At MAX there is no next step to name.
    if (!c.max) {
      EXPECT_NE(offer.adTips.find("+" + std::to_string(c.watched * 10 + 10) + "%"), std::string::npos)
          << offer.adTips;
    }
  }
  // Integer division: a base of 7 gains nothing until the second video.
  EXPECT_EQ(PanelAdGet::OfferFor(7, 1).coins, 7);
  // The product is taken before the division: 7 * 1 / 10 is 0, while 7 * 2 / 10 is 1 and gives 8.
  // Dividing first would make the gain 0 for each count.
  EXPECT_EQ(PanelAdGet::OfferFor(7, 2).coins, 8);
}

TEST_F(AdGet, TenVideosRaiseTheOfferToTwiceTheBaseAndTheNextDayStartsAgain) {
  Play(DesktopAdMode::Watch);
  const int64_t base = PanelAdGet::BaseCoins();
  ASSERT_GT(base, 0);
  // The amount is set by the videos watched before this one: with a base of 1000 the first pays
  // 1000, the second 1100 and the tenth 1900.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(WatchOnce(), base + base * k / 10) << "video " << k + 1;
  EXPECT_EQ(PlayerInfo::Inst().WatchAdTime(), 10);
  // The count is 10 by now, so the formula gives base + base * 10 / 10. The count must then stay
  // at 10, or the next offer would pass the cap.
  EXPECT_EQ(WatchOnce(), 2 * base) << "the eleventh pays the cap";
  EXPECT_EQ(PlayerInfo::Inst().WatchAdTime(), 10) << "never above 10";

  // A whole day forward changes the date whatever the hour is, and the short run after it lets the
  // game go on under the new date.
  clock.clock.Advance(eng::TimeSpan::FromHours(24));
  Seconds(0.1);
  EXPECT_EQ(WatchOnce(), base) << "a new day starts at the base";
  // The count is 1 and not 0 because the video just paid already belongs to the new day.
  EXPECT_EQ(PlayerInfo::Inst().WatchAdTime(), 1);
  EXPECT_EQ(eng::Prefs::GetString(PanelAdGet::kLastLaunchDate, ""), eng::DateTime::Now().ToString("yyyy-MM-dd"));
}

TEST_F(AdGet, TheTipSaysWhenOneVideoCoversTheShortfallAndTicketsGetAFreshCoinOffer) {
  Play(DesktopAdMode::Watch);
  const int64_t base = PanelAdGet::BaseCoins();
  const int64_t held = Coins();
  struct Case {
    bool isNew;
    Currency currency;
    int64_t price;
    const char* key;
  };
  // The first two prices differ by one coin, which fixes the boundary: a video that brings the
  // coins exactly to the price counts as covering it. The third repeats the covered price through
  // ShowTip to show that only ShowTipNew tells the difference.
  for (const Case c : {Case{true, Currency::Coin, held + base, "m_moneyad2"},      // exactly covered
                       Case{true, Currency::Coin, held + base + 1, "ybbgl"},       // one coin short
                       Case{false, Currency::Coin, held + base, "ybbgl"},          // ShowTip never says so
                       Case{true, Currency::Money, 10, "lpbgl"}, Case{false, Currency::Money, 10, "lpbgl"}}) {
    PanelAdGet* w = c.isNew ? PanelAdGet::ShowTipNew(c.currency, c.price) : PanelAdGet::ShowTip(c.currency, c.price);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetText("Tip")->GetText(), LanguageManager::GetText(c.key)) << c.key << " price " << c.price;
    // The amount is the coin base in the ticket cases too; m_Money records only which currency ran
    // short.
    EXPECT_EQ(w->currenyNum, base);
    EXPECT_EQ(w->m_Money, c.currency == Currency::Money);
    w->Btn_Close();
    EXPECT_EQ(Shown(), nullptr);
  }
  // Tickets short after three videos: the reopened (cached) window offers today's amount.
  for (int k = 0; k < 3; ++k) WatchOnce();
  PanelAdGet* w = PanelAdGet::ShowTipNew(Currency::Money, 10);
  // Three videos watched make the offer base + 3/10 of it, for example 1300 on a base of 1000. A
  // window that kept the values of its earlier opening would still show the base.
  EXPECT_EQ(w->currenyNum, base + base * 3 / 10);
  EXPECT_EQ(w->GetText("CoinNums")->GetText(), w->m_CoinNums);
  const int64_t before = Coins();
  w->Btn_Ad();
  Seconds(0.3);
  EXPECT_EQ(Coins() - before, base + base * 3 / 10) << "a ticket shortfall pays the coins it showed";
}

TEST_F(AdGet, AFailedOrSilentVideoPaysNothingAndTheWindowStaysUsable) {
  // The second number is about how long each mode takes to give up: 0.5 s for a failure, 5.5 s for
  // a video that never answers. With 2.5 s added, the checks run after 3 and 8 s.
  for (const auto& [mode, answer] : {std::pair{DesktopAdMode::Fail, 0.5}, std::pair{DesktopAdMode::Silent, 5.5}}) {
    Play(mode);
    PanelAdGet* w = PanelAdGet::ShowTip(Currency::Coin, Coins() + 100);
    const int64_t before = Coins();
    w->Btn_Ad();
    Seconds(answer + 2.5);
    EXPECT_EQ(Coins(), before);
    // A video that did not pay must not count as watched either, or it would raise the next offer.
    EXPECT_EQ(PlayerInfo::Inst().WatchAdTime(), 0);
    ASSERT_EQ(Shown(), w) << "the window stays open";
    EXPECT_EQ(RunScript("tap PanelAdGet/Close\nwait 0.2\n"), "");
    EXPECT_EQ(Shown(), nullptr) << "and closes";
    // Ends this game so that the next mode starts from a fresh Play.
    Stop();
  }
}

TEST_F(AdGet, TheBackyardShortcutClosesTheCallerAndShowsTheBackyard) {
  Play();
  PanelAdGet* first = PanelAdGet::ShowTip(Currency::Coin, Coins() + 100);
  // The last argument hands over the calling window. `first` is still shown, so a second window is
  // created and the shortcut has two to close.
  PanelAdGet* w = PanelAdGet::ShowTipNew(Currency::Coin, Coins() + 100, {}, first);
  ASSERT_NE(w, first) << "a shown window is not reused";
  w->Btn_Gold();
  EXPECT_FALSE(UIManager::IsExitShowUI(first)) << "the calling window closed";
  EXPECT_FALSE(UIManager::IsExitShowUI(w));
  ASSERT_NE(RoomMgr::Inst, nullptr);
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::Backyard);
}

TEST_F(AdGet, AScriptedPlayerWatchesForCoins) {
  Play(DesktopAdMode::Watch);
  const int64_t base = PanelAdGet::BaseCoins();
  PanelAdGet::ShowTip(Currency::Coin, Coins() + 100);  // the purchase that ran short
  const int64_t before = Coins();
  // RunScript returns an empty string on success, so comparing with "" puts the script's own
  // message into the test output when a step fails.
  EXPECT_EQ(RunScript("expect-active PanelAdGet/Ad\n"
                      "tap PanelAdGet/Ad\n"
                      "wait 1\n"),
            "");
  EXPECT_EQ(Coins() - before, base);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(AdGet, TheDishStaffAndDecorationScreensRunningShortOpenIt) {
  Play();
  const int64_t base = PanelAdGet::BaseCoins();
  struct Case {
    const char* from;
    std::function<void()> runShort;
    const char* key;
  };
  // Worked out once for all cases, which holds because each window is closed without watching and
  // the coins stay the same. As one video covers this price exactly, the text tells the two coin
  // hooks apart.
  const int64_t price = Coins() + base;  // one video covers it
  const Case cases[] = {
      {"recipe shop", [&] { MenuHooks::Inst().showTip(Currency::Coin, static_cast<int>(price), {}, nullptr); },
       "ybbgl"},
      {"dish upgrade", [&] { MenuHooks::Inst().showTipNew(Currency::Coin, static_cast<int>(price), {}, nullptr); },
       "m_moneyad2"},
      {"staff or decoration", [&] { ShowShortfall(Currency::Money, 50, {}, nullptr); }, "lpbgl"},
  };
  for (const Case& c : cases) {
    // The screens reach the window only through these hooks, so they must be installed before a
    // case calls one.
    ASSERT_TRUE(MenuHooks::Inst().showTip && MenuHooks::Inst().showTipNew && ShopHooks::Inst().showTipNew);
    c.runShort();
    PanelAdGet* w = Shown();
    ASSERT_NE(w, nullptr) << c.from;
    EXPECT_EQ(w->tip, LanguageManager::GetText(c.key)) << c.from;
    w->Btn_Close();
  }
}

}  // namespace
}  // namespace test
