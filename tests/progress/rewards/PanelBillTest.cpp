// A tapped table's bill: the dishes, the totals, the earnings and the tip; "close" pays the
// earnings, "Confirm" the tip after a video (at once while the tutorial guides), any other
// close the earnings; the bill keeps its own copy of the order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "engine/core/Scene.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "progress/rewards/BillItem.h"
#include "progress/rewards/PanelBill.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/tables/GuestOrder.h"
#include "sim/tables/Table.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace test {
namespace {

// Checks the tip formula on plain numbers, then follows bills through a running game. A table with
// an order shows its bubble, the tap opens the window with its own copy of the dishes, and the
// window works out the earnings and the tip. Leaving the window pays exactly one of the two
// amounts. The tests therefore read the coins before the choice and compare the exact difference
// after it.
TEST(BillTip, FollowsTheEarningsTheLevelAndTheCoinBoostIn64Bits) {
  struct Case {
    int64_t earn;
    int level;
    bool boost;
    int64_t tip;
  };
  // Under the boost the earnings are divided by 5 before the formula and the whole result is
  // multiplied by 5, so the flat 3000 grows as well. With no earnings the tip is still 3000. The
  // last case, 3,000,000,000 × 20 × 8 + 3000, needs 64 bits for its input as well as its result.
  for (const Case c : {Case{1000, 3, false, 27'000},                       // 1000 × 3 × 8 + 3000
                       Case{1000, 3, true, 5 * (200 * 24 + 3000)},         // 39,000 under the coin boost
                       Case{0, 5, false, 3000}, Case{7, 1, true, 15'040},  // 7 ÷ 5 = 1: (8 + 3000) × 5
                       Case{20'000'000, 10, false, 1'600'003'000},          // past what 32 bits hold
                       Case{3'000'000'000, 20, false, 480'000'003'000}}) {
    EXPECT_EQ(PanelBill::Tip(c.earn, c.level, c.boost), c.tip) << c.earn << " at level " << c.level;
  }
}

class Bill : public RewardGame {
 protected:
  // Returns null once the window is closed, which the tests use to see that a way out really
  // closed it.
  PanelBill* Shown() { return UIManager::GetUI<PanelBill>(); }
};

TEST_F(Bill, TappingTheBubbleShowsTheDishesTotalsEarningsAndTip) {
  Play();
  // Dishes(true) gives the dishes the player owns and Dishes(false) the locked ones. The mixed
  // order below needs at least one of each.
  const std::vector<DishHindle*> owned = Dishes(true), locked = Dishes(false);
  ASSERT_FALSE(owned.empty());
  ASSERT_FALSE(locked.empty());
  struct Case {
    std::vector<std::pair<DishHindle*, int>> order;
    bool sale;
  };
  // The first order holds only an owned dish and must hide the Sale mark. The second adds a locked
  // dish, which must show the mark and turn that dish's name red.
  for (const Case& c : {Case{{{owned[0], 2}}, false}, Case{{{owned[0], 1}, {locked[0], 1}}, true}}) {
    Table* table = TableShowingBill(c.order);
    ASSERT_NE(table, nullptr);
    // Taken after the table shows its bill but before the tap, so the growth checked below belongs
    // to the tap: by 2 in the first case and by 1 in the second.
    const int salesBefore = owned[0]->Sale();
    table->Btn_Account();
    PanelBill* w = Shown();
    ASSERT_NE(w, nullptr) << "the bill window opens instead of paying at once";
    EXPECT_EQ(owned[0]->Sale(), salesBefore + c.order[0].second) << "the table counted the portions once";

    int64_t sold = 0;
    for (const auto& [dish, n] : c.order) sold += n * dish->SoldPrice();
    EXPECT_EQ(w->GetText("Sold")->GetText(), RewardCalls::Amount(sold));
    EXPECT_EQ(w->GetObject("Sale")->ActiveSelf(), c.sale);
    const float account = DataManager::GetModle<Restaurant>().curLevel().account;
    // Adding 0.5 before the cast rounds to the nearest percent; a float product such as 14.9999
    // would otherwise be cut to 14 instead of 15.
    EXPECT_EQ(w->GetText("Bonus")->GetText(), "+" + std::to_string(static_cast<int>(account * 100 + 0.5f)) + "%");
    EXPECT_EQ(w->GetText("TableName")->GetText(), table->TableName());
    EXPECT_EQ(w->GetImage("Bg")->Sprite(), "js_bg");
    // Recomputed from the window's own earnings with the boost off, as no boost was started in
    // this game.
    EXPECT_EQ(w->tip, PanelBill::Tip(w->earn, RewardCalls::LevelNumber(), false));
    EXPECT_EQ(w->GetText("Tip")->GetText(), RewardCalls::Amount(w->tip));

    Seconds(0.2);  // the list lays out its cells
    auto* list = w->GetObject("List")->GetComponent<eng::LoopScrollRect>();
    ASSERT_EQ(list->Cells().size(), c.order.size());
    // Cells are matched by index, so the list must keep the order in which the dishes were put on
    // the bill.
    for (size_t i = 0; i < c.order.size(); ++i) {
      BillItem* item = list->CellAt(static_cast<int>(i))->GetComponent<BillItem>();
      EXPECT_EQ(item->dishName.Get()->GetText(), c.order[i].first->data.name);
      EXPECT_EQ(item->count.Get()->GetText(), "x" + std::to_string(c.order[i].second));
      const eng::Color colour = item->dishName.Get()->GetColor();
      // Only the red channel is compared, 0.65 against 1.0, which is enough to tell the two
      // colours apart.
      EXPECT_NEAR(colour.r, c.order[i].first->IsUnlock() ? 0.65f : 1.0f, 0.01f) << "brown if owned, red if not";
    }
    w->Btn_Close();
    // The same game serves both orders, so the update flag is set and the table cleaned before the
    // next pass asks for a table with a bill.
    ScriptMain::isUpdate = true;
    table->Btn_Clean();
  }
}

TEST_F(Bill, CloseConfirmAndEveryOtherWayOutPayExactlyOnce) {
  struct Case {
    DesktopAdMode mode;
    const char* script;
    bool tip;     // paid the tip (else the earnings)
    bool stays;   // the window is still open afterwards
  };
  // Only a watched video after Confirm brings the tip. When the video never answers, the window
  // has to accept "close" after the 8 s wait and pay the earnings.
  const Case cases[] = {
      {DesktopAdMode::Watch, "tap PanelBill/close\nwait 0.3\n", false, false},
      {DesktopAdMode::Watch, "tap PanelBill/Confirm\nwait 1\n", true, false},
      {DesktopAdMode::Fail, "tap PanelBill/Confirm\nwait 3\nexpect-active PanelBill/close\n", false, true},
      {DesktopAdMode::Silent, "tap PanelBill/Confirm\nwait 8\ntap PanelBill/close\nwait 0.3\n", false, false},
  };
  for (const Case& c : cases) {
    Play(c.mode);
    Table* table = TableShowingBill({{Dishes(true)[0], 3}});
    ASSERT_NE(table, nullptr);
    // Read before the bubble is tapped, so a payment made merely by opening the bill would show up
    // too.
    const int64_t before = Coins();
    // The player taps the bill bubble over the table, then the window's buttons.
    EXPECT_EQ(RunScript("tap " + table->stateObjs[2]->Path() + "\nwait 0.2\n"), "");
    PanelBill* w = Shown();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Coins(), before) << "nothing paid before the player chooses";
    EXPECT_EQ(RunScript(c.script), "") << c.script;
    // After the failed video the window is still open and unpaid. Closing it from outside, with no
    // button pressed, must pay the earnings just as "close" does.
    if (c.stays) {
      EXPECT_EQ(Coins(), before) << "a failed video pays nothing";
      EXPECT_EQ(Shown(), w);
      UIManager::CloseAllUIWindowExcept(true, {PanelHome::ClassName});  // e.g. a tutorial step
    }
    // The exact difference rules out a second payment, for instance by a button and then again by
    // the closing of the window.
    EXPECT_EQ(Coins() - before, c.tip ? w->tip : w->earn) << c.script;
    EXPECT_EQ(Shown(), nullptr);
    Stop();
  }
}

TEST_F(Bill, DuringTheTutorialConfirmPaysTheTipWithoutAVideo) {
  // In this mode a video would fail and pay nothing, so a tip that arrives proves that none was
  // asked for.
  Play(DesktopAdMode::Fail);
  ActorHooks::Inst().guiding = [] { return true; };
  Table* table = TableShowingBill({{Dishes(true)[0], 1}});
  const int64_t before = Coins();
  table->Btn_Account();
  PanelBill* w = Shown();
  ASSERT_NE(w, nullptr);
  w->Btn_Confirm();
  // No time passes between the press and this check, so the payment must happen within Btn_Confirm
  // itself.
  EXPECT_EQ(Coins() - before, w->tip);
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(Bill, TheBillKeepsItsOwnCopyOfTheOrder) {
  Play();
  const std::vector<DishHindle*> owned = Dishes(true);
  Table* table = TableShowingBill({{owned[0], 2}});
  table->Btn_Account();
  PanelBill* w = Shown();
  ASSERT_NE(w, nullptr);
  const std::string sold = w->GetText("Sold")->GetText();
  // The table's next group orders while the bill is still open.
  table->order = std::make_unique<GuestOrder>();
  // The new order differs from the first in its count, 4 against 2, so the two can be told apart
  // even if the player owns a single dish and owned.back() is owned[0].
  table->order->orders.Add(owned.back(), 4);
  Seconds(0.2);
  // A fatal check, because the lines below read the first entry and need one to exist.
  ASSERT_EQ(w->orders.size(), 1u);
  EXPECT_EQ(w->orders.begin()->first, owned[0]);
  EXPECT_EQ(w->orders.begin()->second, 2);
  EXPECT_EQ(w->GetText("Sold")->GetText(), sold);
}

TEST_F(Bill, SpecialGuestsBringTheFestiveBill) {
  // Special-guest time is put into the profile before the game starts, so the bill opens while
  // those guests are running.
  PlayerInfo::Inst().SetCustomerTime(120);
  Play();
  Table* table = TableShowingBill({{Dishes(true)[0], 1}});
  table->Btn_Account();
  ASSERT_NE(Shown(), nullptr);
  // An ordinary bill uses "js_bg", so this name shows that the background was swapped.
  EXPECT_EQ(Shown()->GetImage("Bg")->Sprite(), "js_bg_2");
}

}  // namespace
}  // namespace test
