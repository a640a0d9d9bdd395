// The online gifts: a countdown on the home button, "Get" pays and starts the next one,
// seven a day, then the button hides until the daily reset. "Double" runs the slot: the
// multiplier drawn by its weights is the picture that stops on the win line and the one
// paid after the video; a failed video ends the draw and pays nothing, "Get" still pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/format/DataTool.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progress/online/ScollToDraw.h"
#include "progress/rewards/PanelAdGet.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/flows/kit/LastLine.h"
#include "tests/progress/daily/DailyFixture.h"

namespace test {
namespace {

// The weights add up to the limits 0.40, 0.65, 0.77, 0.87, 0.94, 0.98 and 1. Each limit is tried
// slightly below and slightly above: 0.6499 still gives x3, 0.6501 gives x4. A value of 1.0 lies
// past the last limit and falls back to x2.
TEST(SlotOdds, ADrawWalksTheWeightsInOrder) {
  struct Case {
    double u;
    int mul;
  };
  for (const Case c : {Case{0.0, 2}, Case{0.3999, 2}, Case{0.4001, 3}, Case{0.6499, 3}, Case{0.6501, 4},
                       Case{0.7699, 4}, Case{0.7701, 5}, Case{0.8699, 5}, Case{0.8701, 6}, Case{0.9399, 6},
                       Case{0.9401, 7}, Case{0.9799, 7}, Case{0.9801, 10}, Case{0.99999, 10}, Case{1.0, 2}})
    EXPECT_EQ(ScollToDraw::DrawMultiplier(c.u), c.mul) << "u = " << c.u;
}

TEST(SlotOdds, TenThousandDrawsFollowTheWeights) {
  // The fixed seed makes the counts the same on every run, so the test cannot fail by chance now
  // and then.
  eng::Random::Seed(2026);
  const int n = 10000;
  std::map<int, int> seen;
  for (int i = 0; i < n; ++i) ++seen[ScollToDraw::DrawMultiplier(eng::Random::Inst().NextDouble())];
  const std::map<int, double> want = {{2, 0.40}, {3, 0.25}, {4, 0.12}, {5, 0.10}, {6, 0.07}, {7, 0.04}, {10, 0.02}};
  int total = 0;
  for (const auto& [mul, p] : want) {
    const double share = static_cast<double>(seen[mul]) / n;
    // For x2 this is 4 * sqrt(0.4 * 0.6 / 10000), about 0.0196, so its share may lie between 0.380
    // and 0.420. Rarer multipliers get a narrower band.
    const double spread = 4 * std::sqrt(p * (1 - p) / n);  // four standard deviations
    EXPECT_NEAR(share, p, spread) << "x" << mul;
    total += seen[mul];
  }
  // Only the seven expected multipliers were added up, so a draw of any other would leave the
  // total below n.
  EXPECT_EQ(total, n) << "no other multiplier is ever drawn";
}

// A bare reel of five pictures without the gift window. The tests move it by calling Step with
// their own frame times and collect the multipliers that onDrawEnd reports.
class Reel : public ::testing::Test {
 protected:
  Reel() {
    eng::Node* node = engine.GetScene().CreateNode("Reel");
    reel = node->AddComponent<ScollToDraw>();
    for (int i = 0; i < 5; ++i) {
      eng::Node* sym = node->CreateChild("Sym" + std::to_string(i));
      reel->ArardImgArr.emplace_back(sym->AddComponent<eng::Image>());
    }
    reel->onDrawEnd = [this](int mul) { ended.push_back(mul); };
    // Comes after the loop, because laying out places the pictures that have been added by then.
    reel->LayoutReel();
  }
  eng::Image* Picture(int i) { return reel->ArardImgArr[static_cast<size_t>(i)].Get(); }
  // The pictures stand one place apart: no two overlap, none is missing.
  void ExpectEvenlySpaced() {
    std::vector<double> places;
    for (int i = 0; i < 5; ++i) places.push_back(reel->PlaceOf(i));
    std::sort(places.begin(), places.end());
    // The places are sorted first, since the pictures change order as the reel turns. A failed
    // ASSERT here leaves only this helper; the test that called it goes on.
    for (size_t i = 1; i < places.size(); ++i) ASSERT_NEAR(places[i] - places[i - 1], 1.0, 1e-6);
  }
  eng::Engine engine;
  ScollToDraw* reel = nullptr;
  std::vector<int> ended;
};

TEST_F(Reel, ThePictureThatStopsOnTheLineIsTheMultiplierPaidOverManySeededStops) {
  eng::Random::Seed(7);
  std::map<int, int> stops;
  for (int draw = 0; draw < 300; ++draw) {
    ended.clear();
    // One reel serves all 300 draws, so the flags that the previous draw left behind are put back
    // by hand before the next begins.
    reel->isUpdate = true;
    reel->isStopUpdatePos = false;
    reel->DrawFun(eng::Random::Inst().NextDouble());
    // The multiplier is settled when the draw begins, not when the reel stops. It is kept here to
    // compare with the reported one and with the picture on the line.
    const int drawn = reel->centerMul;
    double t = 0;
    // Frames of uneven length; the reel stands still for a while as for the video.
    for (int frame = 0; ended.empty() && t < 60; ++frame) {
      // Frames take 1/30, 1/60, 1/60 s in turn, so a stop that relied on a steady frame rate would
      // miss the line.
      const double dt = (frame % 3 == 0) ? 1.0 / 30 : 1.0 / 60;
      t += dt;
      // Between 1.9 s and 5 s Step is still called but the reel is held, as it is during a video.
      // The 60 s limit on the loop keeps a draw that never ends from hanging the test.
      reel->isUpdate = !(t > 1.9 && t < 5.0);
      reel->Step(dt);
      ExpectEvenlySpaced();
    }
    ASSERT_EQ(ended.size(), 1u) << "draw " << draw << " stops once";
    EXPECT_EQ(ended[0], drawn);
    const int line = reel->LinePicture();
    // The tolerance is far tighter than one frame's travel, so the reel has to land on the line
    // and not merely pass near it.
    EXPECT_NEAR(reel->PlaceOf(line), ScollToDraw::kLine, 1e-9) << "it stops exactly on the line";
    EXPECT_EQ(Picture(line)->Sprite(), ScollToDraw::SymbolName(drawn)) << "draw " << draw;
    // Index 2, the middle one of the five positions, is where the win line lies on screen.
    EXPECT_FLOAT_EQ(Picture(line)->GetNode()->AnchoredPosition().y, reel->AniPosV3[2].y);
    EXPECT_EQ(reel->LineMultiplier(), drawn);
    ++stops[drawn];
  }
  // x10 has a chance of 2 %, so 300 draws miss it altogether only about 0.2 % of the time (0.98 to
  // the power of 300); the fixed seed settles that once for all runs.
  EXPECT_EQ(stops.size(), 7u) << "every multiplier came up and stopped on the line";
}

TEST_F(Reel, AStoppedDrawNeverCompletesAndTheReelIdles) {
  // 0.99 lies above the limit of 0.98, hence x10.
  reel->DrawFun(0.99);  // x10
  for (int i = 0; i < 114; ++i) reel->Step(1.0 / 60);  // 1.9 s: the video is asked for
  reel->StopDraw();
  const double before = reel->scroll;
  // 1800 steps of 1/60 s make 30 s, long enough for any step of the draw that is still waiting to
  // run and show itself.
  for (int i = 0; i < 60 * 30; ++i) reel->Step(1.0 / 60);
  EXPECT_TRUE(ended.empty()) << "the draw's later steps were cancelled with it";
  EXPECT_FALSE(reel->isStopUpdatePos);
  EXPECT_FALSE(reel->isAutoStop);
  // The scroll counts places, so 30 s of idling moves it by 30; a reel that was still spinning
  // fast or had stopped would miss that.
  EXPECT_NEAR(reel->scroll - before, 30.0, 0.1) << "idling at one place a second";
}

class OnlineGame : public DailyGame {
 protected:
  // Opens the window by a tap on the home button, as a player does, so it works only while that
  // button shows. The result may be null and the tests check it.
  PanelOnLine* Open() {
    EXPECT_EQ(RunScript("tap PanelHome/Award\nwait 0.5\n"), "");
    return UIManager::GetUI<PanelOnLine>();
  }
  // Moves the gift's due time to now instead of waiting. The window and the home button follow on
  // a later frame, which is why the tests run 0.2 s afterwards.
  void MakeReady() { Gifts().SetTargetAwardTime(eng::DateTime::Now()); }
  // The ready gift's card, or the shorter one while it ripens, holds what shows, its pieces
  // no further apart than 100 units (50 pixels on a phone).
  static void ExpectTheCardFitsWhatShows(PanelOnLine* w) {
    test::ExpectTheCardFitsWhatShows(
        w, {"Panel", "PanelWait"}, {"Title", "Tip", "AmountBlock", "Time", "WaitArt", "tiger", "hindle", "Get", "Double"},
        100);
  }
  int64_t Balance(Currency c) const { return c == Currency::Money ? Money() : Coins(); }
};

TEST_F(OnlineGame, GetPaysAndStartsTheNextSevenADayThenTheButtonHidesUntilTheDailyReset) {
  // Half an hour before midnight leaves room to take all seven gifts on one day, and the 31
  // minutes at the end then surely cross into the next.
  ClockTo(23, 30);
  PlayDaily();
  ASSERT_TRUE(Shown("Award")) << "the gift button shows once the game runs";
  ASSERT_EQ(Gifts().Award(), 0) << "showing it starts today's chain";
  const int count = static_cast<int>(Gifts().data.size());
  ASSERT_EQ(count, 7);
  for (int k = 0; k < count; ++k) {
    const OnLineData gift = Gifts().data[static_cast<size_t>(k)];
    if (k == 0) {
      // The first one counts down on the home button, then is ready there.
      EXPECT_TRUE(Shown("AwardTime"));
      EXPECT_FALSE(Shown("AwardGet"));
      Seconds(gift.seconds + 1);
    } else {
      // Read before the gift is made ready, because that overwrites the due time and with it the
      // countdown checked here.
      const double left = Gifts().GetAwardTimeSpan().TotalSeconds();
      EXPECT_NEAR(left, gift.seconds, 1.0) << "gift " << k << " waits from the moment the last was taken";
      EXPECT_TRUE(Shown("AwardTime"));
      MakeReady();
      Seconds(0.2);
    }
    EXPECT_TRUE(Shown("AwardGet")) << "gift " << k << " ready";
    PanelOnLine* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->GetObject("Get")->ActiveInHierarchy());
    // Short as every amount on the screens: "+7.5K", not "+7500".
    EXPECT_EQ(w->GetText("Amount")->GetText(), "+" + DataTool::FormatCurrency(gift.num, 2));
    {
      const std::string shown = w->GetText("Amount")->GetText();
      int run = 0, longest = 0;
      // Counts the longest run of digits, which any other character ends: "+7.5K" gives 1, while
      // "+7500" gives 4 and fails.
      for (char ch : shown) longest = std::max(longest, run = (ch >= '0' && ch <= '9') ? run + 1 : 0);
      EXPECT_LT(longest, 4) << "gift " << k << " shows " << shown;
    }
    const int64_t before = Balance(gift.currency);
    EXPECT_EQ(RunScript("tap PanelOnLine/Get\nwait 0.3\n"), "");
    EXPECT_EQ(Balance(gift.currency), before + gift.num) << "gift " << k;
    EXPECT_EQ(UIManager::GetUI<PanelOnLine>(), nullptr) << "taking it closes the window";
    EXPECT_EQ(Gifts().Award(), k + 1);
    // The fallback of -9 is no index of the chain, so a key that was never written cannot pass for
    // a stored one.
    EXPECT_EQ(eng::Prefs::GetInt(OnlineAward::AwardKey, -9), k + 1) << "stored at once";
  }
  EXPECT_TRUE(Gifts().IsGetAll());
  EXPECT_FALSE(Shown("Award")) << "every gift of the day taken: the button hides";
  // Some more seconds, to see that the button stays hidden and is not brought back by a later
  // update.
  Seconds(5);
  EXPECT_FALSE(Shown("Award"));

  Seconds(31 * 60);  // past midnight
  EXPECT_EQ(Gifts().Award(), 0) << "the daily reset starts a new chain";
  EXPECT_TRUE(Shown("Award"));
}

TEST_F(OnlineGame, AWindowOpenAtMidnightShowsTheNewDaysFirstGift) {
  ClockTo(23, 57);
  PlayDaily();
  MakeReady();
  Seconds(0.2);
  PanelOnLine* w = Open();
  ASSERT_NE(w, nullptr);
  // The first gift is taken and the window opened again, so at midnight the chain stands at 1 and
  // a reset to 0 is visible in the amount.
  w->Btn_Get();
  w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Gifts().Award(), 1);
  ASSERT_EQ(w->GetText("Amount")->GetText(), "+" + DataTool::FormatCurrency(Gifts().data[1].num, 2));
  // Four minutes from 23:57 reach about 00:01.
  Seconds(4 * 60);  // past midnight, the window open
  EXPECT_EQ(Gifts().Award(), 0);
  // The same window must still be open; a closed and reopened one would show the right amount
  // without ever having refreshed itself.
  ASSERT_EQ(UIManager::GetUI<PanelOnLine>(), w);
  EXPECT_EQ(w->GetText("Amount")->GetText(), "+" + DataTool::FormatCurrency(Gifts().data[0].num, 2));
  const int64_t coins = Coins();
  // The new day's first gift has a countdown of its own, so it too must be made ready before it
  // can be taken.
  MakeReady();
  Seconds(0.2);
  EXPECT_EQ(RunScript("tap PanelOnLine/Get\nwait 0.3\n"), "");
  EXPECT_EQ(Coins(), coins + Gifts().data[0].num) << "today's first gift, once";
  EXPECT_EQ(Gifts().Award(), 1);
}

TEST_F(OnlineGame, TheWindowCountsDownUntilTheGiftIsReadyAndOffersNothingBefore) {
  PlayDaily();
  PanelOnLine* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsReady());
  EXPECT_TRUE(w->GetObject("Time")->ActiveInHierarchy());
  for (const char* hidden : {"Get", "Double", "tiger", "hindle"})
    EXPECT_FALSE(w->GetObject(hidden)->ActiveInHierarchy()) << hidden;
  // Matches 00:50 to 00:59: the first countdown lasts about a minute and a few seconds have gone
  // by since the start.
  EXPECT_NE(w->GetText("Time")->GetText().find("00:5"), std::string::npos) << w->GetText("Time")->GetText();
  ExpectTheCardFitsWhatShows(w);
  const int64_t coins = Coins();
  // The handlers are called directly, past the hidden buttons, so this checks that they refuse by
  // themselves when the gift is not ready.
  w->Btn_Get();
  w->Btn_Double();
  EXPECT_EQ(Coins(), coins) << "nothing is paid before the gift is ready";
  // Longer than what is left of the countdown, with the window kept open and untouched throughout.
  Seconds(61);
  EXPECT_TRUE(w->IsReady());
  EXPECT_TRUE(w->GetObject("Get")->ActiveInHierarchy()) << "the open window turns ready by itself";
  EXPECT_TRUE(w->GetObject("tiger")->ActiveInHierarchy());
  EXPECT_FALSE(w->GetObject("Time")->ActiveInHierarchy());
  ExpectTheCardFitsWhatShows(w);
}

TEST_F(OnlineGame, TheTipLeavesNoWordAloneOnItsLastLineInAnyLanguage) {
  PlayDaily();
  PanelOnLine* w = Open();
  ASSERT_NE(w, nullptr);
  const eng::Text* tip = w->GetText("Tip");
  ASSERT_NE(tip, nullptr);
  // Each translation is measured against the same text widget, because where the last line breaks
  // depends on its width and font; an empty answer means that no word stands alone.
  for (Language language : {Language::English, Language::Vietnamese, Language::Chinese}) {
    const std::string text = test::TextIn(language, "ui_online_tip");
    EXPECT_EQ(test::LoneLastWord(text, tip), "") << text;
  }
}

TEST_F(OnlineGame, DoubleAfterAWatchedVideoPaysTheMultiplierOnTheLine) {
  for (const uint64_t seed : {3u, 11u, 29u}) {
    // Three seeds give three repeatable draws, so the payment is not checked against a single
    // multiplier only.
    eng::Random::Seed(seed);
    PlayDaily(DesktopAdMode::Watch);
    MakeReady();
    Seconds(0.2);
    PanelOnLine* w = Open();
    ASSERT_NE(w, nullptr);
    ScollToDraw* reel = w->Reel();
    // The gift and the balance are noted first, as taking the gift moves the chain to the next
    // one.
    const OnLineData gift = Gifts().GetCurAward();
    const int64_t before = Balance(gift.currency);
    int lineAtStop = 0;
    // This replaces the window's own handler, so it has to pass the multiplier on to OnTigerEnd;
    // without that the window would never finish the draw. The line is read before the call, while
    // the window is still open.
    reel->onDrawEnd = [&lineAtStop, reel, w](int mul) {
      lineAtStop = reel->LineMultiplier();
      w->OnTigerEnd(mul);
    };
    EXPECT_EQ(RunScript("tap PanelOnLine/Double\nwait 0.1\n"), "");
    EXPECT_FALSE(w->GetObject("Quit")->ActiveInHierarchy()) << "no leaving while the lever is pulled";
    // The window closes by itself once the gift is paid, so its absence marks the end of the draw
    // and the video.
    ASSERT_TRUE(run->StepUntil([] { return UIManager::GetUI<PanelOnLine>() == nullptr; }, 40 * 60));
    const int mul = reel->centerMul;
    EXPECT_EQ(lineAtStop, mul) << "the reel stopped on the drawn multiplier";
    // A gift of 100 with x3 on the line must raise the balance by exactly 300, not by 300 on top
    // of the plain 100.
    EXPECT_EQ(Balance(gift.currency), before + gift.num * mul) << "seed " << seed;
    EXPECT_EQ(Gifts().Award(), 1);
    // The game is stopped so that the next seed starts a new one at gift 0.
    Stop();
  }
}

TEST_F(OnlineGame, AFailedOrSilentVideoPaysNothingCancelsTheDrawAndGetStillPays) {
  for (const DesktopAdMode mode : {DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    PlayDaily(mode);
    MakeReady();
    Seconds(0.2);
    PanelOnLine* w = Open();
    ASSERT_NE(w, nullptr);
    const OnLineData gift = Gifts().GetCurAward();
    const int64_t before = Balance(gift.currency);
    int ends = 0;
    // Counts the ends and still passes them on, so a draw that was not cancelled would both be
    // counted and pay.
    w->Reel()->onDrawEnd = [&ends, w](int mul) {
      ++ends;
      w->OnTigerEnd(mul);
    };
    // Both refusals fit into 30 s: Fail answers soon, Silent only at the 5 s timeout, and the rest
    // lets any remaining step of the draw come due.
    EXPECT_EQ(RunScript("tap PanelOnLine/Double\nwait 30\n"), "");
    ASSERT_NE(UIManager::GetUI<PanelOnLine>(), nullptr) << "the window stays";
    EXPECT_EQ(Balance(gift.currency), before) << "no multiplied gift without a video";
    EXPECT_EQ(ends, 0) << "the draw's timed steps were cancelled";
    EXPECT_EQ(Gifts().Award(), 0) << "the gift is still there";
    EXPECT_TRUE(w->GetObject("Quit")->ActiveInHierarchy());
    // The failed try must leave the window usable, so the plain gift is taken from the same window
    // without opening it again.
    EXPECT_EQ(RunScript("tap PanelOnLine/Get\nwait 0.3\n"), "");
    EXPECT_EQ(Balance(gift.currency), before + gift.num) << "Get pays the plain gift";
    EXPECT_EQ(Gifts().Award(), 1);
    Stop();
  }
}

TEST_F(OnlineGame, DuringTheTutorialDoublePaysThePlainGiftWithoutAVideo) {
  // Videos are set to fail, so a payment proves that none was asked for: a failed video pays
  // nothing.
  PlayDaily(DesktopAdMode::Fail);
  PanelHome::Hooks().guideRunning = [] { return true; };
  MakeReady();
  Seconds(0.2);
  PanelOnLine* w = Open();
  ASSERT_NE(w, nullptr);
  const OnLineData gift = Gifts().GetCurAward();
  const int64_t before = Balance(gift.currency);
  w->Btn_Double();
  EXPECT_EQ(Balance(gift.currency), before + gift.num);
  EXPECT_EQ(UIManager::GetUI<PanelOnLine>(), nullptr);
}

TEST_F(OnlineGame, TheShortfallWindowOffersTheGiftOnlyWhileTodaysChainHasOne) {
  PlayDaily();
  // The chain's index -> whether the shortcut shows and opens the gift window.
  struct Case {
    int award;
    bool offered;
  };
  // With seven gifts the valid indexes are 0 to 6. The cases take both ends, the values just
  // outside them, -1 for a chain not yet begun and 7 for a day used up, and 12 as one far beyond.
  for (const Case c : {Case{-1, false}, Case{0, true}, Case{6, true}, Case{7, false}, Case{12, false}}) {
    Gifts().SetAward(c.award);
    // Asking for a million more than the player has makes sure that there is a shortfall to show.
    PanelAdGet* tip = PanelAdGet::ShowTip(Currency::Coin, Coins() + 1'000'000);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetObject("Award")->ActiveSelf(), c.offered) << "index " << c.award;
    // Called directly whether the button shows or not, so an index without a gift must also be
    // refused by the handler and the window it may open.
    tip->Btn_Award();
    Seconds(0.2);
    EXPECT_EQ(UIManager::GetUI<PanelOnLine>() != nullptr, c.offered) << "index " << c.award;
    // Both windows are closed before the next case, since GetUI would otherwise find one left open
    // by this case.
    if (PanelOnLine* w = UIManager::GetUI<PanelOnLine>()) UIManager::CloseUIWindow(w, true);
    if (PanelAdGet* still = UIManager::GetUI<PanelAdGet>()) UIManager::CloseUIWindow(still, true);
    Seconds(0.2);
  }
  // Opened by any other way with no gift to show, the window closes at once.
  Gifts().SetAward(-1);
  UIManager::OpenUIWindow<PanelOnLine>();
  Seconds(0.2);
  EXPECT_EQ(UIManager::GetUI<PanelOnLine>(), nullptr);
}

TEST_F(OnlineGame, TimeAwayFromTheGameDoesNotCountDown) {
  PlayDaily();
  const double left = Gifts().GetAwardTimeSpan().TotalSeconds();
  // With more than 30 s left, a countdown that ran out while away would read about 0 and miss the
  // 15 s tolerance below, so the test can tell the two apart.
  ASSERT_GT(left, 30);
  RestartDaily(3600);
  // The tolerance covers the seconds that the game itself runs while it stops and starts again.
  EXPECT_NEAR(Gifts().GetAwardTimeSpan().TotalSeconds(), left, 15) << "an hour away leaves the countdown as it was";
  EXPECT_FALSE(Shown("AwardGet"));
}

}  // namespace
}  // namespace test
