// The daily sign-in: one cell of the seven-day strip a calendar day, paid at once; a new strip
// after seven days with the next week's rows, the last week repeating for ever; the home
// button previews the row the next day pays; a staff reward hires only a member not hired.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/format/DataTool.h"
#include "data/models/Cloth.h"
#include "data/store/SPrefs.h"
#include "data/records/CSignInInfo.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "progress/signin/PanelSignInGet.h"
#include "progress/signin/SignInItem.h"
#include "progress/signin/SignInReward.h"
#include "sim/controller/GameScene.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/progress/daily/DailyFixture.h"

namespace test {
namespace {

// Thirty-five rows make five strips, with ids 0 to 34. Day 15 comes after two full strips, so its
// strip starts at row 14; day 36 is past the table and starts at row 28 again. Day 0, where
// nothing has been signed yet, gets the first strip just as day 1 does.
TEST(SignInWeeks, EachDayFallsInItsWeekAndTheLastWeekRepeats) {
  SignIn model;
  for (int i = 0; i < 35; ++i) model.rows.push_back({i, "硬币", 100 * (i + 1)});
  // Sign-in day (1 = the first ever) -> the first row id of its strip.
  struct Case {
    int day;
    int first;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{7, 0}, Case{8, 7}, Case{14, 7}, Case{15, 14}, Case{29, 28},
                       Case{35, 28}, Case{36, 28}, Case{43, 28}, Case{400, 28}}) {
    const std::vector<SignInData> week = model.WeekRows(c.day);
    ASSERT_EQ(week.size(), 7u) << "day " << c.day;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(week[static_cast<size_t>(i)].id, c.first + i) << "day " << c.day;
  }
  // GetSignData fills model.data with the strip of the given day, keyed by row id. Day 9 lies in
  // the second strip, so the first key is 7.
  model.GetSignData(9);
  ASSERT_EQ(model.data.size(), 7u);
  EXPECT_EQ(model.data.begin()->first, 7) << "the window's rows are the strip's week";

  // Rows beyond the last whole week are never shown; fewer than seven rows make no strip.
  model.rows.resize(10);
  // Ten rows hold one whole week, so day 20 repeats ids 0 to 6 and rows 7 to 9 stay out of sight.
  EXPECT_EQ(model.WeekRows(20).front().id, 0);
  model.rows.resize(6);
  EXPECT_TRUE(model.WeekRows(1).empty());
}

TEST(SignInKinds, AShortTextIsACurrencyClothAnOutfitAnythingElseAMember) {
  struct Case {
    const char* type;
    SignInReward::Kind kind;
    Currency currency;
  };
  for (const Case c : {Case{"硬币", SignInReward::Kind::Currency, Currency::Coin},
                       Case{"粮票", SignInReward::Kind::Currency, Currency::Money},
                       Case{"银两", SignInReward::Kind::Currency, Currency::Coin},  // unknown: coins
                       Case{"cloth_fwy_fw1_1", SignInReward::Kind::Outfit, Currency::Coin},
                       Case{"fwy_fw5", SignInReward::Kind::Staff, Currency::Coin}}) {
    const SignInReward r = SignInReward::Of({0, c.type, 5});
    EXPECT_EQ(r.kind, c.kind) << c.type;
    // The currency in the outfit and staff cases is only a filler: it is compared for the currency
    // kind alone, while the other kinds must carry the row's text as their id.
    if (r.kind == SignInReward::Kind::Currency) EXPECT_EQ(r.currency, c.currency) << c.type;
    else EXPECT_EQ(r.id, c.type);
  }
}

// Puts a sign-in history into the store and plays the strip through the real windows by script. A
// test that needs a history calls Signed before PlayDaily, so that the game starts from the stored
// strip.
class SignInGame : public DailyGame {
 protected:
  // The stored strip as a player who has signed `total` days, `cell` of them in this strip,
  // the last one `daysAgo` calendar days ago.
  void Signed(int total, int cell, int daysAgo) {
    CSignInInfo info;
    // The strip's count and the running total are stored under separate keys, and nothing here
    // checks that they agree. The caller has to pass a matching pair: 40 signed days go with cell
    // 5, and a full strip is 7 rather than 0, as in 28 with 7.
    info.iSignedDays = cell;
    info.bSignToday = daysAgo == 0;
    // Whole days are taken off the current time, so 1 means the same time yesterday and leaves
    // today's sign-in open.
    info.SetLastSignInTime(eng::DateTime::Now().AddSeconds(-daysAgo * 86400.0));
    eng::Prefs::SetString(GameScene::SIGN_IN_KEY, info.ToJson());
    eng::Prefs::SetInt(GameScene::SIGN_IN_DAYS_KEY, total);
  }
  PanelSignIn* Open() {
    EXPECT_EQ(RunScript("tap PanelHome/SignIn\nwait 0.5\n"), "");
    PanelSignIn* w = UIManager::GetUI<PanelSignIn>();
    // An ASSERT cannot be used in a function that returns a value, so a null window is only
    // recorded here and each caller has to stop on it before using the pointer.
    EXPECT_NE(w, nullptr) << "the home screen's sign-in button opens the strip";
    return w;
  }
  // Index of the cell that offers today's sign-in, -1 when none does.
  int ClaimCell(PanelSignIn* w) {
    for (size_t i = 0; i < w->items.size(); ++i)
      if (w->items[i]->IsClaim()) return static_cast<int>(i);
    return -1;
  }
  // An empty result means only that the script ran. Tapping a cell that cannot be claimed also
  // returns empty, so tests must check the balances and the total to know whether anything was
  // paid.
  std::string Tap(int cell) { return RunScript("tap PanelSignIn/SignInItem" + std::to_string(cell) + "\nwait 0.3\n"); }
  // Read from the store and not from the window, so it shows what was really saved.
  int Total() { return eng::Prefs::GetInt(GameScene::SIGN_IN_DAYS_KEY, 0); }
};

TEST_F(SignInGame, SigningAt2359AndAgainAt0001TakesTwoCellsAndPaysEachAtOnce) {
  ClockTo(23, 58);
  PlayDaily();
  ClockTo(23, 59);
  PanelSignIn* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ClaimCell(w), 0) << "a first run offers day 1";
  test::ExpectTheCardFitsWhatShows(w, {"Panel"},
                                   {"Title", "Art", "SignInItem0", "SignInItem1", "SignInItem2", "SignInItem3",
                                    "SignInItem4", "SignInItem5", "SignInItem6"},
                                   100);
  // The strip's rows serve as the expected payments: week[0] is day 1 in coins, week[1] is day 2
  // in food tickets.
  const std::vector<SignInData> week = Days().WeekRows(1);
  const int64_t coins = Coins(), money = Money();
  EXPECT_EQ(Tap(0), "");
  EXPECT_EQ(Coins(), coins + week[0].num) << "day 1 pays its coins at once";
  EXPECT_TRUE(w->items[0]->IsClaimed());
  EXPECT_EQ(ClaimCell(w), -1);
  // Cell 1 holds food tickets, so an early payment would show up in Money, and a day wrongly used
  // up would show in Total.
  EXPECT_EQ(Tap(1), "");
  EXPECT_EQ(Money(), money) << "tomorrow's cell pays nothing today";
  EXPECT_EQ(Total(), 1);
  PanelHome* home = UIManager::GetUI<PanelHome>();
  EXPECT_EQ(home->signCount.Get()->GetText(), "x" + DataTool::FormatCurrency(week[1].num, 2))
      << "the home button: day 2";

  // Two minutes from 23:59 cross midnight without reopening the window. Day 2 is now today, so the
  // preview moves on from week[1] to week[2] even though day 2 has not been signed yet.
  Seconds(120);  // 00:01, the window still open
  EXPECT_EQ(home->signCount.Get()->GetText(), "x" + DataTool::FormatCurrency(week[2].num, 2))
      << "after midnight the home button previews day 3, the day after today's";
  ASSERT_EQ(ClaimCell(w), 1) << "after midnight the open window offers day 2";
  EXPECT_EQ(Tap(1), "");
  EXPECT_EQ(Money(), money + week[1].num) << "day 2 pays its food tickets";
  EXPECT_EQ(Total(), 2);
  EXPECT_TRUE(w->items[0]->IsClaimed());
  EXPECT_TRUE(w->items[1]->IsClaimed());
  // A second tap on the cell just claimed must leave the tickets where the first one put them.
  EXPECT_EQ(Tap(1), "");
  EXPECT_EQ(Money(), money + week[1].num) << "once a day";
}

// Amounts read short, as everywhere on the screens: "x25K", not "x25000".
TEST_F(SignInGame, EveryCellShowsItsAmountInShortForm) {
  PlayDaily();
  PanelSignIn* w = Open();
  ASSERT_NE(w, nullptr);
  const std::vector<SignInData> week = Days().WeekRows(1);
  bool large = false;
  for (const SignInData& d : week) large = large || d.num >= 1000;
  // Without an amount of at least 1000 the digit check below would pass even if nothing were
  // shortened.
  ASSERT_TRUE(large) << "the first week has an amount of four digits or more";
  for (size_t i = 0; i < w->items.size(); ++i) {
    eng::Node* text = w->items[i]->GetNode()->FindDeep("text");
    ASSERT_NE(text, nullptr);
    const std::string shown = text->GetComponent<eng::Text>()->GetText();
    int run = 0, longest = 0;
    // Finds the longest unbroken run of digits; any other character sets the run back to 0. "x25K"
    // gives 2 and passes, "x25000" gives 5 and fails.
    for (char ch : shown) longest = std::max(longest, run = (ch >= '0' && ch <= '9') ? run + 1 : 0);
    EXPECT_LT(longest, 4) << "cell " << i << " shows \"" << shown << "\"";
  }
}

TEST_F(SignInGame, AfterSevenDaysANewStripOpensWithTheNextWeekAndWeekFiveRepeats) {
  // Days signed before today -> the rows of today's strip and today's cell.
  struct Case {
    int total;
    int cell;  // cells of the strip taken
    int first;
    int today;
  };
  // The row expected today is first + today. After 9 days the second strip has two cells taken, so
  // day 10 pays row 9. After 35 days the last week starts over at row 28, and after 40 its sixth
  // cell pays row 33.
  for (const Case c : {Case{7, 7, 7, 0}, Case{9, 2, 7, 2}, Case{28, 7, 28, 0}, Case{35, 7, 28, 0},
                       Case{40, 5, 28, 5}}) {
    Signed(c.total, c.cell, 1);
    PlayDaily();
    PanelSignIn* w = Open();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(w->items[static_cast<size_t>(i)]->row.id, c.first + i) << c.total << " days signed";
      // When the stored strip is full, today is 0 and no cell may be marked: the seven claims
      // belong to the strip before.
      EXPECT_EQ(w->items[static_cast<size_t>(i)]->IsClaimed(), i < c.today) << c.total << " days, cell " << i;
    }
    EXPECT_EQ(ClaimCell(w), c.today) << c.total << " days signed";
    const int64_t coins = Coins(), money = Money();
    EXPECT_EQ(Tap(c.today), "");
    const SignInData& row = w->items[static_cast<size_t>(c.today)]->row;
    const SignInReward reward = SignInReward::Of(row);
    // The amount is compared only for coins and tickets; for every kind of reward the total must
    // still grow by one.
    if (reward.kind == SignInReward::Kind::Currency) {
      EXPECT_EQ(reward.currency == Currency::Coin ? Coins() - coins : Money() - money, row.num) << c.total;
    }
    EXPECT_EQ(Total(), c.total + 1);
    // Ends this case's game, so that the next case can store its own history and start from it.
    Stop();
  }
}

TEST_F(SignInGame, TheHomeButtonPreviewsTheRowTheNextDayPaysInEveryWeek) {
  // Days signed (the last yesterday) -> the row previewed before and after today's sign-in.
  struct Case {
    int total;
    int cell;
    int preview;
  };
  // The preview is the row after today's. With 12 days signed today pays row 12 and the button
  // shows 13; with 34 signed today pays row 34, the last one, and the button goes back to row 28.
  for (const Case c : {Case{0, 0, 1}, Case{6, 6, 7}, Case{7, 7, 8}, Case{12, 5, 13}, Case{13, 6, 14},
                       Case{20, 6, 21}, Case{34, 6, 28}, Case{40, 5, 34}}) {
    Signed(c.total, c.cell, 1);
    PanelHome* home = PlayDaily();
    ASSERT_NE(home, nullptr);
    const SignInData* row = Days().Row(c.preview);
    ASSERT_NE(row, nullptr);
    // The expected text and icon come from the panel's own LookOfSignIn, so this test checks which
    // row is previewed and not how a row is drawn.
    const PanelHome::SignInLook look = PanelHome::LookOfSignIn(row->type, row->num);
    EXPECT_EQ(home->signCount.Get()->GetText(), look.text) << c.total << " days signed";
    EXPECT_EQ(home->signIcon.Get()->Sprite(), look.icon) << c.total << " days signed";
    PanelSignIn* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Tap(ClaimCell(w)), "");
    EXPECT_EQ(home->signCount.Get()->GetText(), look.text) << "after today's sign-in: still the next day's row";
    // The next day pays what was previewed.
    Seconds(1);
    // One day later the open window gets a moment to notice the new date. With 6 days signed at
    // the start, this also makes it change to the next strip, where cell 0 pays row 7.
    clock.clock.AdvanceSeconds(86400);
    Seconds(1.5);
    // Stops before the next line, where -1 cast to size_t would index far outside the items.
    ASSERT_GE(ClaimCell(w), 0);
    EXPECT_EQ(w->items[static_cast<size_t>(ClaimCell(w))]->row.id, c.preview) << c.total << " days signed";
    Stop();
  }
}

TEST_F(SignInGame, AStaffRewardHiresAMemberNotHiredAndPaysCoinsForOneAlreadyHired) {
  const std::string given = "fwy_fw5";  // day 7 of the second week
  // -1 leaves the member as loaded, not hired; 3 hires the member at that level before the reward
  // is claimed.
  for (const int hiredLevel : {-1, 3}) {
    // Thirteen days signed make today day 14, the last cell of the second strip.
    Signed(13, 6, 1);
    PlayDaily();
    StaffHindle* member = Member(given);
    ASSERT_NE(member, nullptr);
    if (hiredLevel >= 0) member->SetLevel(hiredLevel);
    PanelSignIn* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(ClaimCell(w), 6);
    ASSERT_EQ(w->items[6]->row.type, given);
    const int64_t coins = Coins();
    EXPECT_EQ(Tap(6), "");
    PanelSignInGet* shown = UIManager::GetUI<PanelSignInGet>();
    if (hiredLevel < 0) {
      EXPECT_EQ(member->Level(), 0) << "hired at level 0";
      EXPECT_EQ(Coins(), coins);
      ASSERT_NE(shown, nullptr) << "the new member is shown";
      EXPECT_EQ(shown->GetImage("GetIcon")->Sprite(), member->data.defaultCloth);
      EXPECT_EQ(shown->GetText("GetName")->GetText(), member->data.name);
      EXPECT_EQ(RunScript("tap PanelSignInGet/Ok\nwait 0.3\n"), "");
      EXPECT_EQ(UIManager::GetUI<PanelSignInGet>(), nullptr);
    } else {
      EXPECT_EQ(member->Level(), hiredLevel) << "a member already hired keeps the level";
      EXPECT_EQ(Coins(), coins + SignInPay::FallbackCoins(&Days(), given));
      // If the fallback were 0, the comparison above would pass with nothing paid.
      EXPECT_GT(SignInPay::FallbackCoins(&Days(), given), 0);
      EXPECT_TRUE(w->lastPaid.fellBack);
      EXPECT_EQ(shown, nullptr);
    }
    EXPECT_TRUE(w->items[6]->IsClaimed());
    Stop();
  }
}

TEST_F(SignInGame, AnOutfitRewardIsOwnedAtOnceAndShown) {
  Signed(6, 6, 1);
  PlayDaily();
  PanelSignIn* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ClaimCell(w), 6);
  // The outfit's id is taken from the row on offer, so the test follows the table; the lookup
  // below fails if the row does not name an outfit.
  const std::string outfit = w->items[6]->row.type;
  ClothHindle* cloth = DataManager::GetModle<Cloth>().data.Find(outfit);
  ASSERT_NE(cloth, nullptr) << outfit;
  // The outfit must not be owned beforehand, or the checks after the tap would prove nothing.
  ASSERT_FALSE(cloth->IsOwn());
  EXPECT_EQ(Tap(6), "");
  EXPECT_TRUE(cloth->IsOwn());
  EXPECT_TRUE(SPrefs::GetBool(cloth->ownIndex)) << "stored at once";
  PanelSignInGet* shown = UIManager::GetUI<PanelSignInGet>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetImage("GetIcon")->Sprite(), outfit);
}

TEST_F(SignInGame, AClockSetBackWithTheWindowOpenPaysNothingAndKeepsTheDay) {
  Signed(1, 1, 1);
  PlayDaily();
  PanelSignIn* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(ClaimCell(w), 1);
  const int64_t coins = Coins(), money = Money();
  // The last sign-in was yesterday, so two days back puts the clock one day before it.
  clock.clock.AdvanceSeconds(-2 * 86400.0);  // back before the last sign-in
  EXPECT_EQ(Tap(1), "");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Money(), money);
  EXPECT_EQ(Total(), 1) << "no day is used up";
  // The stored strip is read back as well, because the total and the strip's count are kept apart
  // and neither may move.
  EXPECT_EQ(CSignInInfo::FromJson(eng::Prefs::GetString(GameScene::SIGN_IN_KEY)).iSignedDays, 1);
  EXPECT_EQ(ClaimCell(w), -1) << "the strip shows that today is not open";
  EXPECT_FALSE(w->items[1]->IsClaimed());

  clock.clock.AdvanceSeconds(2 * 86400.0);  // the clock is right again
  Seconds(1.5);
  // The same cell is offered again once the date is past the last sign-in, so the refused tap cost
  // the player nothing.
  ASSERT_EQ(ClaimCell(w), 1);
  EXPECT_EQ(Tap(1), "");
  EXPECT_EQ(Money(), money + w->items[1]->row.num);
  EXPECT_EQ(Total(), 2);
}

}  // namespace
}  // namespace test
