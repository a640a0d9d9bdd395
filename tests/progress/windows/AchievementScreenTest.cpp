// The seven-day challenge window: the tabs, claiming, the doubled claim after a video, and
// the half-hourly ranking from its notice to its prize.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "data/models/Restaurant.h"
#include "framework/language/LanguageManager.h"
#include "platform/ads/DesktopRewardAd.h"
#include "platform/ads/MobileAdManager.h"
#include "progress/achievement/AchievementItem.h"
#include "progress/achievement/D_Selection.h"
#include "progress/achievement/PanelAchievement.h"
#include "progress/achievement/SelectionClock.h"
#include "progress/achievement/TextScrolling.h"
#include "tests/progress/windows/ProgressGame.h"

namespace {

using test::ProgressGame;

// Plays the challenge window in the whole game: tests serve tables through ActorHooks to reach
// rows, open the window from the home screen, then compare coins, score and stored flags before
// and after scripted taps. StartWith or Start has to come first, then Open, which fills the window
// pointer that Cell reads. Most checks go through the visible cells, while some call the claim
// methods directly to show that a repeat is refused there too. The ranking test steers the
// fixture's clock across a half hour.
class AchievementScreen : public ProgressGame {
 protected:
  // The game with the desktop's stand-in for rewarded videos answering `mode`.
  void StartWith(DesktopAdMode mode) {
    // The ad manager and its bridge are in the scene before Start receives the engine, so the game
    // begins with them in place. The raw pointer stays good across the move, because only
    // ownership of the engine changes hands.
    auto made = std::make_unique<eng::Engine>();
    auto* ads = made->GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
    ads->SetBridge(std::make_unique<DesktopRewardAd>(*ads, mode));
    Start(false, std::move(made));
  }
  // Levels are stored from zero, so 1 means level number 2, where the entry starts to open the
  // window. A failed check here returns from Open alone, and the test body carries on.
  void Open() {
    DataManager::GetModle<Restaurant>().SetLevel(1);  // level number 2
    ASSERT_EQ(RunScript("tap PanelHome/Achievement\nexpect-active PanelAchievement/List\n"), "");
    window = UIManager::GetUI<PanelAchievement>();
    ASSERT_NE(window, nullptr);
  }
  // Finds the active cell showing the given row by comparing row pointers, as a child's position
  // in Content need not match its row's. Returns null when no active cell shows the row. The index
  // must be below Rows().size(), and Open must have run.
  AchievementItem* Cell(int index) {
    eng::Node* content = window->GetObject("List")->FindChild("Content");
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      auto* item = content->Child(i)->GetComponent<AchievementItem>();
      if (item && content->Child(i)->ActiveSelf() && item->Row() == window->Rows()[static_cast<size_t>(index)])
        return item;
    }
    return nullptr;
  }
  PanelAchievement* window = nullptr;
};

TEST_F(AchievementScreen, AReachedRowIsClaimedOnceAndTheDoubleClaimPaysTwiceAfterAVideo) {
  StartWith(DesktopAdMode::Watch);
  // Two kinds reached: tables served (first row: 30) and recipes bought.
  for (int i = 0; i < 30; ++i) ActorHooks::Inst().CompleteService();
  D_Achievement& goals = DataManager::GetModle<D_Achievement>();
  Open();
  ASSERT_FALSE(window->Rows().empty());
  AchievementHindle* first = window->Rows()[0];
  // The taps below name only the button and no row, so the test depends on the reached row being
  // the first one.
  ASSERT_TRUE(goals.IsReached(*first)) << "the claimable row is listed first";
  ASSERT_NE(Cell(0), nullptr);
  EXPECT_TRUE(Cell(0)->GetNode()->FindDeep("DoubleGet")->ActiveSelf());
  const int64_t coins = PlayerInfo::Inst().Coin();
  const int score = PlayerInfo::Inst().AchievementScore();

  // The video plays to its end: twice the reward and twice the score.
  EXPECT_EQ(RunScript("tap PanelAchievement/DoubleGet\nwait 8\n"), "");
  EXPECT_TRUE(first->IsGet());
  // Only a coin reward moves the coin balance: a row worth 500 coins must add 1000, while a row
  // paid in another currency must add 0. The LL keeps the doubling in 64 bits.
  const int64_t paid = first->data.currency == Currency::Coin ? 2LL * first->data.currencyNum : 0;
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + paid);
  EXPECT_EQ(PlayerInfo::Inst().AchievementScore(), score + 2 * first->data.score);
  EXPECT_EQ(eng::Prefs::GetInt("Achievement_IsGet" + std::to_string(first->data.id), 0), 1);
  EXPECT_EQ(goals.GetCurrentNumber(AchievementType::ADsNum), 1) << "a video that paid counts";
  // Claiming again pays nothing.
  AchievementItem::ClaimRow(first, 1, window);
  // ClaimRow is called directly rather than through the button, so it is the claim itself that has
  // to refuse a row already taken.
  EXPECT_EQ(PlayerInfo::Inst().AchievementScore(), score + 2 * first->data.score);
}

// Before level number 2 the entry only says when it opens, and a reached row lights no dot on
// it; from level 2 the dot shows and the entry opens the window.
TEST_F(AchievementScreen, TheEntryOpensAtLevelTwoAndShowsNoDotBefore) {
  StartWith(DesktopAdMode::Watch);
  // Reaches a row before any level is tried, so an unlit dot in the first case can only come from
  // the level.
  for (int i = 0; i < 30; ++i) ActorHooks::Inst().CompleteService();
  ASSERT_TRUE(DataManager::GetModle<D_Achievement>().IsShowRed()) << "a row is reached";
  eng::Node* entry = home->GetObject("Achievement");
  ASSERT_NE(entry, nullptr);
  RedPointMgr* dot = entry->GetComponentInChildren<RedPointMgr>(true);
  ASSERT_NE(dot, nullptr);
  struct Case {
    int level;
    bool lit, opens;
  };
  // The closed case has to run first, since the second one leaves the window open and would spoil
  // the check for no window.
  for (const Case c : {Case{0, false, false}, Case{1, true, true}}) {
    SCOPED_TRACE(c.level);
    DataManager::GetModle<Restaurant>().SetLevel(c.level);
    // Asks for the dot to be worked out again now that the level has changed, before it is read.
    RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Achievement);
    EXPECT_EQ(dot->IsShown(), c.lit);
    EXPECT_EQ(RunScript("tap PanelHome/Achievement\nwait 0.2\n"), "");
    EXPECT_EQ(UIManager::GetUI<PanelAchievement>() != nullptr, c.opens);
    if (!c.opens) {
      EXPECT_EQ(LastTip(), LanguageManager::GetText("dpdjts1"));
    }
  }
}

// The home screen's marquee: some of its text is in view at every moment, with the long
// invitation and, once the challenge window was opened, with the shorter countdown text (it
// took the long text's spacing and left the strip empty for seconds).
TEST_F(AchievementScreen, TheMarqueeAlwaysShowsSomeOfItsText) {
  StartWith(DesktopAdMode::Watch);
  eng::Node* marquee = home->GetNode()->FindDeep("AchievementMarquee");
  ASSERT_NE(marquee, nullptr);
  auto* scrolling = marquee->GetComponent<TextScrolling>();
  ASSERT_NE(scrolling, nullptr);
  const float strip = scrolling->strip.Get()->Size().x;
  auto inView = [&] {
    for (const eng::Weak<eng::Text>& t : {scrolling->text1, scrolling->text2}) {
      const float x = t.Get()->GetNode()->AnchoredPosition().x;
      // The text covers x to x + width and the strip 0 to its own width, and any overlap counts.
      // With a strip of 300, a text 200 wide at x = -120 ends at 80 and is in view; at x = -200 or
      // x = 300 it is not.
      if (x < strip && x + t.Get()->PreferredWidth() > 0) return true;
    }
    return false;
  };
  auto watch = [&](double seconds) {
    // Samples four times a second, so 40 seconds give 160 looks. The first gap ends the watch,
    // which keeps one empty stretch from reporting a failure for every sample.
    for (double t = 0; t < seconds; t += 0.25) {
      RunScript("wait 0.25\n");
      if (!inView()) {
        ADD_FAILURE() << "nothing in view at " << t << " s: \"" << scrolling->text1.Get()->GetText() << "\"";
        return;
      }
    }
  };
  watch(40);
  // Kept to prove that the second watch followed a different text; without the comparison at the
  // end it could pass on the long invitation again.
  const std::string before = scrolling->text1.Get()->GetText();
  Open();
  EXPECT_EQ(RunScript("tap PanelAchievement/Quit\n"), "");
  watch(40);
  EXPECT_NE(scrolling->text1.Get()->GetText(), before) << "the text changed";
}

// A row counted past its target reads as reached ("30/30", not "45/30"), and its amounts are
// short as everywhere else on the screens ("x25K", not "x25000").
TEST_F(AchievementScreen, ARowShowsItsProgressUpToItsTargetAndShortAmounts) {
  StartWith(DesktopAdMode::Watch);
  for (int i = 0; i < 45; ++i) ActorHooks::Inst().CompleteService();
  Open();
  ASSERT_NE(Cell(0), nullptr);
  AchievementHindle* first = window->Rows()[0];
  // The cap shows only when the count of 45 is above the target; with a target of 45 or more, the
  // progress text would look the same with or without it.
  ASSERT_LT(first->target, 45) << "the first row must be reached past its target for this check";
  auto shown = [&](int index, const char* child) {
    eng::Node* n = Cell(index)->GetNode()->FindDeep(child);
    return n ? n->GetComponent<eng::Text>()->GetText() : std::string("(none)");
  };
  EXPECT_EQ(shown(0, "Progress"), std::to_string(first->target) + "/" + std::to_string(first->target));
  EXPECT_EQ(window->GetObject("LastRank")->GetComponent<eng::Text>()->GetText(), "-") << "no ranking held yet";
  // Stops at the first row that has no active cell, so only rows on show are read.
  for (size_t i = 0; i < window->Rows().size() && Cell(static_cast<int>(i)); ++i)
    for (const char* child : {"Progress", "RewardNum"}) {
      const std::string text = shown(static_cast<int>(i), child);
      int run = 0, longest = 0;
      // The inner assignment extends the current run of digits or resets it to 0, and the longest
      // run is kept. "x25K" and "30/30" give 2 and pass, while "x25000" gives 5 and fails.
      for (char ch : text) longest = std::max(longest, run = (ch >= '0' && ch <= '9') ? run + 1 : 0);
      EXPECT_LT(longest, 4) << "row " << i << " " << child << " shows \"" << text << "\"";
    }
}

TEST_F(AchievementScreen, TheTimeLeftUsesEachLanguagesOwnUnits) {
  StartWith(DesktopAdMode::Watch);
  Open();
  ASSERT_NE(Cell(0), nullptr);
  eng::Node* cellTime = Cell(0)->GetNode()->FindDeep("TimeLeft");
  ASSERT_NE(cellTime, nullptr);
  const std::string shown = cellTime->GetComponent<eng::Text>()->GetText();
  // rfind with position 0 matches only at the very start, so this checks that the label and a
  // space lead the text.
  EXPECT_EQ(shown.rfind(LanguageManager::GetText("ui_ach_timeleft") + " ", 0), 0u) << shown;
  EXPECT_NE(shown.find("d "), std::string::npos) << shown;

  // One minute short of seven days plus 30 spare seconds, 604770 s in all. The expected texts end
  // at 59 minutes, so the spare seconds are dropped and not rounded up to a full seventh day.
  const double left = 6 * 86400 + 23 * 3600 + 59 * 60 + 30;
  struct Case {
    Language language;
    const char* text;
  } cases[] = {
      {Language::English, "6d 23h 59m"},
      {Language::Vietnamese, "6 ngày 23 giờ 59 phút"},
      {Language::Chinese, "6天23小时59分"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LanguageManager::ChooseLanguage(c.language);
    LanguageManager::ResetForTests();  // the choice applies from the next start
    LanguageManager::Init();
    ASSERT_EQ(LanguageManager::ChosenLanguage(), c.language);
    EXPECT_EQ(AchievementItem::TimeLeftText(left), c.text);
    // Time already run out reads as zero in each unit instead of showing a negative number.
    EXPECT_EQ(AchievementItem::TimeLeftText(-5), c.language == Language::Chinese   ? "0天0小时0分"
                                                 : c.language == Language::English ? "0d 0h 0m"
                                                                                   : "0 ngày 0 giờ 0 phút");
  }
  // The language is shared static state, so English is put back for the tests that follow.
  LanguageManager::ChooseLanguage(Language::English);
  LanguageManager::ResetForTests();
  LanguageManager::Init();
}

TEST_F(AchievementScreen, AFailedVideoPaysNothingAndThePlainClaimStillWorks) {
  for (DesktopAdMode mode : {DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    SCOPED_TRACE(static_cast<int>(mode));
    StartWith(mode);
    for (int i = 0; i < 30; ++i) ActorHooks::Inst().CompleteService();
    Open();
    AchievementHindle* first = window->Rows()[0];
    const int64_t coins = PlayerInfo::Inst().Coin();
    // The same 8 seconds serve both modes: a video that reports failure and one that gives no
    // answer must both leave the row unclaimed and the plain button usable.
    EXPECT_EQ(RunScript("tap PanelAchievement/DoubleGet\nwait 8\n"), "");
    EXPECT_FALSE(first->IsGet());
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);
    // Only a video that paid counts towards the ad goal, so the counter stays at 0 here.
    EXPECT_EQ(DataManager::GetModle<D_Achievement>().GetCurrentNumber(AchievementType::ADsNum), 0);
    EXPECT_EQ(RunScript("tap PanelAchievement/Get\nwait 1\n"), "");
    EXPECT_TRUE(first->IsGet());
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + (first->data.currency == Currency::Coin ? first->data.currencyNum : 0));
    script.reset();  // it holds on to the engine
    run.reset();
    engine.reset();
    // The fixture's constructor runs once per test, not once per mode. The second mode therefore
    // needs the stored game wiped and the components and hooks installed again before StartWith,
    // or it would begin with the row already claimed.
    test::ResetHomeGame();
    Install();
  }
}

TEST_F(AchievementScreen, AtTheHalfHourTheNoticeWaitsForOpenWindowsAndThePrizeIsPaidOnce) {
  // Set before Start, two minutes ahead of the half hour, so the strike falls inside the 150
  // seconds run below and not while the challenge window is being opened and closed.
  clock.clock.Set(eng::DateTime(2026, 3, 11, 10, 28, 0));
  Start();
  Open();
  EXPECT_EQ(RunScript("tap PanelAchievement/Quit\nwait 0.5\n"), "");
  // Another window is open when the half hour strikes: it is not shut.
  UIWindowBase* task = UIManager::OpenUIWindow("PanelTask");
  ASSERT_NE(task, nullptr);
  Seconds(150);  // past 10:30
  EXPECT_TRUE(UIManager::UIIsOpen("PanelTask"));
  EXPECT_FALSE(UIManager::UIIsOpen(PanelAchievement::ClassName));
  UIManager::CloseUIWindow(task, true);
  Seconds(2);
  ASSERT_TRUE(UIManager::UIIsOpen(PanelAchievement::ClassName)) << "the notice comes once nothing is open";
  window = UIManager::GetUI<PanelAchievement>();
  EXPECT_TRUE(window->GetObject("awarding1")->ActiveInHierarchy());

  // Looked up from the score before the prize is taken; the evaluation text, the prize and the
  // rank are all checked against this one band.
  const SelectionData* band =
      DataManager::GetModle<D_Selection>().GetSelectionData(PlayerInfo::Inst().AchievementScore());
  const int64_t coins = PlayerInfo::Inst().Coin();
  EXPECT_EQ(RunScript("tap PanelAchievement/See\n"
                      "expect-active PanelAchievement/awarding2\n"
                      "expect-text PanelAchievement/Evaluate " + band->evaluate + "\n"
                      "tap PanelAchievement/bg/awarding2/Reward\n"
                      "wait 1\n"),
            "");
  // A prize in another currency must leave the coins as they were, so the expected change is then
  // 0.
  const int64_t prize = band->currency == Currency::Coin ? band->currencyNum : 0;
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + prize);
  const int rank = PlayerInfo::Inst().AchievementRank();
  // The band's upper end is exclusive: for a band from 100 to 200, rank 100 and rank 199 pass but
  // 200 does not.
  EXPECT_GE(rank, band->minRank);
  EXPECT_LT(rank, band->maxRank);
  // The result looked at again pays nothing more; the clock set back does not repeat it.
  window->Btn_See();
  window->Btn_Reward();
  // From 10:29:00 the next 90 seconds lead to 10:30:30, so the same half hour is crossed a second
  // time.
  clock.clock.Set(eng::DateTime(2026, 3, 11, 10, 29, 0));
  Seconds(90);
  window->Btn_Reward();
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + prize);
}

}  // namespace
