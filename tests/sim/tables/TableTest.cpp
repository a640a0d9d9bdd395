// Dining tables: the bill, the order's cooking time, the order bubble and the locked-dish
// wait, a table run by hand before the first hire, and the furniture's pictures and badge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPartHindle.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayStats.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableCommon.h"
#include "sim/tables/TableInterval.h"
#include "sim/tables/TableWait.h"
#include "tests/flows/kit/RestaurantKit.h"

namespace {

using State = Table::State;

DishHindle* DishWithPrices(const std::string& id, int sold, int buy) {
  DishHindle* d = DataManager::GetModle<Dish>().Find(id);
  d->data.soldPrice = {sold, sold, sold, sold, sold};
  d->data.buyPrice = buy;
  return d;
}

class TableTest : public ::testing::Test {
 protected:
  TableTest() : kit(std::make_unique<RestaurantKit>()) {}
  Table* first() { return kit->tables[0]; }
  void Click(int bubble) { first()->stateObjs[bubble]->GetComponent<eng::Button>()->Click(); }
  bool Shows(int bubble) { return first()->stateObjs[bubble]->ActiveSelf(); }
  // An order of two portions of an owned dish ("zs_mf") or of one not owned ("c_hgr"),
  // 50 sold and 20 bought each.
  std::unique_ptr<GuestOrder> TwoPortions(bool locked) {
    auto order = std::make_unique<GuestOrder>();
    order->orders.Add(DishWithPrices(locked ? "c_hgr" : "zs_mf", 50, 20), 2);
    return order;
  }
  // Enters Order until the drawn order holds a dish the player does not own.
  static bool DrawLockedOrder(Table* t) {
    bool locked = false;
    for (int draws = 0; draws < 200 && !locked; ++draws) {
      t->SetState(State::Order);
      Table::BubbleDish(*t->order, locked);
    }
    return locked;
  }
  std::unique_ptr<RestaurantKit> kit;
};

TEST_F(TableTest, BillFollowsIncomeRateRubbishLockedDishesAndTheCoinBoost) {
  DataManager::GetModle<Restaurant>().data[0].account = 0.2f;
  kit->spots[0]->OnShow();
  kit->spots[1]->OnShow();
  struct Case {
    bool locked, boost;
    int amount;
  };
  // (1 + 0.2 − 2 × 0.05) × (100 − 40) = 66, halved with the locked dish, ×5 boosted.
  for (const Case c :
       {Case{false, false, 66}, Case{true, false, 33}, Case{false, true, 330}, Case{true, true, 165}}) {
    SCOPED_TRACE(testing::Message() << "locked " << c.locked << " boost " << c.boost);
    EXPECT_EQ(static_cast<int>(Table::BillAmount(0.2f, 2, 100, 40, c.locked, c.boost)), c.amount);
    PlayerInfo::Inst().SetGainCoinTime(c.boost ? 100 : 0);
    Table* t = first();
    t->order = TwoPortions(c.locked);
    DishHindle* dish = t->order->orders.begin()->first;
    const int soldBefore = dish->Sale();
    const int64_t coins = PlayerInfo::Inst().Coin();
    EXPECT_EQ(t->Account(false), c.amount);  // the cashier's collection
    EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + c.amount);
    EXPECT_EQ(dish->Sale(), soldBefore + 2);
    EXPECT_EQ(t->state, State::Clean);
  }
  EXPECT_EQ(SimStats::Inst().billCoins, 66 + 33 + 330 + 165);
}

TEST_F(TableTest, ABillNeverTakesCoins) {
  // Far more rubbish than any restaurant holds, or a dish sold below its cost.
  EXPECT_EQ(Table::BillAmount(0.05f, 30, 100, 40, false, false), 0.0f);
  EXPECT_EQ(Table::BillAmount(0.05f, 0, 30, 40, false, false), 0.0f);
}

TEST_F(TableTest, TappedBillGoesToTheBillWindowOrIsCreditedWithoutOne) {
  Table* t = first();
  t->order = TwoPortions(false);
  int shown = -1;
  ActorHooks::Inst().openBill = [&](Table* table, const GuestOrder&, int amount) {
    EXPECT_EQ(table, t);
    shown = amount;
  };
  const int64_t coins = PlayerInfo::Inst().Coin();
  const int expected = static_cast<int>(
      Table::BillAmount(DataManager::GetModle<Restaurant>().curLevel().account, 0, 100, 40, false, false));
  t->SetState(State::Account);
  Click(2);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);  // the window credits it, not the table

  ActorHooks::Inst().openBill = nullptr;
  t->order = TwoPortions(false);
  t->SetState(State::Account);
  Click(2);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + expected);
  EXPECT_EQ(SimStats::Inst().tablesPaidByTap, 2);
  EXPECT_EQ(SimStats::Inst().tablesPaidByCashier, 0);
}

TEST_F(TableTest, EachPaidBillCountsOnceForTheStatisticsWithItsGuestsDishesAndCoins) {
  Table* t = first();
  auto* group = kit->engine.GetScene().CreateNode("Group")->AddComponent<GuestGroup>();
  group->peopleNum = 3;
  const int expected = static_cast<int>(
      Table::BillAmount(DataManager::GetModle<Restaurant>().curLevel().account, 0, 100, 40, false, false));

  // A cashier's collection.
  t->guest = group;
  t->order = TwoPortions(false);
  t->SetState(State::Account);
  t->Account(false);
  PlayStats::Totals s = PlayStats::Read();
  EXPECT_EQ(s.billsByStaff, 1);
  EXPECT_EQ(s.billsByHand, 0);
  EXPECT_EQ(s.guests, 3);
  EXPECT_EQ(s.dishesSold, 2);
  EXPECT_EQ(s.bestBill, expected);
  EXPECT_EQ(s.coinsEarned, expected);

  // A tapped bill that opens the bill window: the bill counts now, its coins when the
  // window credits them (not here).
  int shown = 0;
  ActorHooks::Inst().openBill = [&](Table*, const GuestOrder&, int amount) { shown = amount; };
  group->peopleNum = 2;
  t->guest = group;
  t->order = TwoPortions(false);
  t->SetState(State::Account);
  Click(2);
  s = PlayStats::Read();
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(s.billsByStaff, 1);
  EXPECT_EQ(s.billsByHand, 1);
  EXPECT_EQ(s.guests, 5);
  EXPECT_EQ(s.dishesSold, 4);
  EXPECT_EQ(s.coinsEarned, expected);

  // Tapped without a bill window: credited by the table, counted once.
  ActorHooks::Inst().openBill = nullptr;
  t->guest = group;
  t->order = TwoPortions(false);
  t->SetState(State::Account);
  Click(2);
  s = PlayStats::Read();
  EXPECT_EQ(s.billsByHand, 2);
  EXPECT_EQ(s.coinsEarned, 2 * expected);
  EXPECT_EQ(s.bestBill, expected);
}

TEST_F(TableTest, CookTimeCountsEachDishOnce) {
  Dish& dishes = DataManager::GetModle<Dish>();
  GuestOrder order;
  order.orders.Add(dishes.Find("zs_mf"), 2);
  order.orders.Add(dishes.Find("js_tgy"), 1);
  EXPECT_FLOAT_EQ(order.CookTime(), static_cast<float>(dishes.Find("zs_mf")->data.makeTime +
                                                       dishes.Find("js_tgy")->data.makeTime));
}

TEST_F(TableTest, TheOrderBubbleShowsTheLastLockedDishElseTheFirst) {
  Dish& dishes = DataManager::GetModle<Dish>();
  GuestOrder order;
  order.orders.Add(dishes.Find("zs_mf"), 1);
  bool locked = true;
  EXPECT_EQ(Table::BubbleDish(order, locked), dishes.Find("zs_mf"));
  EXPECT_FALSE(locked);
  order.orders.Add(dishes.Find("c_hgr"), 1);
  order.orders.Add(dishes.Find("c_gbjd"), 1);
  order.orders.Add(dishes.Find("js_kl"), 1);
  EXPECT_EQ(Table::BubbleDish(order, locked), dishes.Find("c_gbjd"));
  EXPECT_TRUE(locked);
}

TEST_F(TableTest, RunByHandBeforeTheFirstHire) {
  kit->Start();  // nobody is hired
  kit->orders->InitGuest(1);
  ASSERT_TRUE(kit->RunUntil([&] { return first()->state == State::Order; }, 60));
  EXPECT_TRUE(Shows(0));
  EXPECT_FALSE(Shows(1) || Shows(2) || Shows(3));
  GuestGroup* group = first()->guest.Get();
  ASSERT_NE(group, nullptr);
  first()->order = TwoPortions(false);

  Click(0);  // the order bubble
  ASSERT_EQ(first()->state, State::Cooking);
  const float cook = first()->order->CookTime() * (1 - OrderMgr::GetFuncData(DecorationFunc::DownCookTime));
  EXPECT_FLOAT_EQ(first()->timerCount, cook);
  EXPECT_FALSE(Shows(0));
  // The tap shows at once: the table's cooking mark stands where the meal bubble will, its
  // ring filling with the cooking time.
  eng::Node* mark = first()->m_CookingMark;
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->ActiveInHierarchy());
  EXPECT_EQ(mark->WorldPosition().x, first()->stateObjs[1]->WorldPosition().x);
  EXPECT_EQ(mark->WorldPosition().y, first()->stateObjs[1]->WorldPosition().y);
  EXPECT_EQ(first()->m_CookingRing->FillAmount(), 0.0f);
  kit->Run(cook / 2);
  EXPECT_NEAR(first()->m_CookingRing->FillAmount(), 0.5f, 0.02f);
  kit->Run(cook / 2 - 0.1);
  EXPECT_EQ(first()->state, State::Cooking);
  EXPECT_NEAR(first()->m_CookingRing->FillAmount(), 1.0f - 0.1f / cook, 0.02f);
  kit->Run(0.2);
  ASSERT_EQ(first()->state, State::MealFood);
  EXPECT_TRUE(Shows(1));
  EXPECT_FALSE(mark->ActiveSelf()) << "the meal bubble takes the cooking mark's place";

  Click(1);  // the meal bubble serves it: nobody else would
  ASSERT_EQ(first()->state, State::Eating);
  EXPECT_FLOAT_EQ(first()->timerCount, 5.0f * (1 - first()->EatRate()));
  EXPECT_GT(first()->EatRate(), 0.0f);  // the table's decoration cuts eating time
  EXPECT_TRUE(first()->foodIcon->GetNode()->ActiveSelf());
  EXPECT_EQ(first()->foodIcon->Sprite().rfind("can1_", 0), 0u);
  kit->Run(1.0);
  ASSERT_NE(first()->m_EatingImage, nullptr);
  EXPECT_EQ(first()->m_EatingBgImage->Sprite(), "Sprites/img_progress_eatbg");
  EXPECT_EQ(first()->m_EatingImage->Sprite(), "Sprites/img_progress_eat");
  EXPECT_NEAR(first()->m_EatingImage->FillAmount(), first()->timer / first()->timerCount, 1e-5);
  EXPECT_LT(first()->m_EatingImage->FillAmount(), 0.85f);
  kit->Run(first()->timer + 0.05);
  ASSERT_EQ(first()->state, State::Account);
  EXPECT_FALSE(first()->m_EatingBgImage->GetNode()->ActiveSelf());
  EXPECT_FALSE(first()->foodIcon->GetNode()->ActiveSelf());
  EXPECT_TRUE(first()->eatObj->ActiveSelf());
  EXPECT_TRUE(Shows(2));

  const int64_t coins = PlayerInfo::Inst().Coin();
  Click(2);  // the bill
  EXPECT_EQ(first()->state, State::Clean);
  EXPECT_GT(PlayerInfo::Inst().Coin(), coins);
  EXPECT_EQ(group->state, Guest::State::GoOut);
  EXPECT_TRUE(Shows(3));

  Click(3);  // the dirty table
  EXPECT_EQ(first()->state, State::Empty);
  EXPECT_FALSE(first()->eatObj->ActiveSelf());
  EXPECT_FALSE(Shows(0) || Shows(1) || Shows(2) || Shows(3));
}

TEST_F(TableTest, ABubbleTapOutsideItsStateDoesNothing) {
  Table* t = first();
  t->order = TwoPortions(false);
  t->SetState(State::Cooking);
  Click(0);
  Click(1);
  Click(2);
  Click(3);
  EXPECT_EQ(t->state, State::Cooking);
}

TEST_F(TableTest, ALockedDishWaitsAMinuteForAWaiterAndOpensTheUnlockWindowOnATap) {
  Table* t = first();
  ASSERT_TRUE(DrawLockedOrder(t)) << "no order with a locked dish drawn";
  bool locked = false;
  DishHindle* shown = nullptr;
  std::function<void()> bought;
  ActorHooks::Inst().openDishUnlock = [&](DishHindle* d, std::function<void()> onBought) {
    shown = d;
    bought = std::move(onBought);
  };
  Click(0);
  EXPECT_EQ(shown, Table::BubbleDish(*t->order, locked));
  EXPECT_EQ(t->state, State::Order);
  EXPECT_EQ(kit->orders->GetOrderTable(), nullptr);  // waiters leave it for now
  kit->Run(59.5);
  EXPECT_EQ(kit->orders->GetOrderTable(), nullptr);
  kit->Run(1.0);
  EXPECT_EQ(kit->orders->GetOrderTable(), t);

  // A waiter took the order meanwhile: buying the dish later changes nothing.
  t->SetState(State::Waiter);
  t->Order(true);
  ASSERT_EQ(t->state, State::Cooking);
  kit->Run(0.5);
  const float left = t->timer;
  bought();
  EXPECT_EQ(t->state, State::Cooking);
  EXPECT_FLOAT_EQ(t->timer, left);

  // Bought while the order still waits: cooking starts.
  ASSERT_TRUE(DrawLockedOrder(t));
  Click(0);
  EXPECT_EQ(t->state, State::Order);
  bought();
  EXPECT_EQ(t->state, State::Cooking);
}

TEST_F(TableTest, AnUnlockOfferTurnedDownLeavesTheOrderToTheMinuteRuleThenATapServesIt) {
  // A player with no waiter would otherwise never get the table back.
  Table* t = first();
  ASSERT_TRUE(DrawLockedOrder(t)) << "no order with a locked dish drawn";
  int offers = 0;
  ActorHooks::Inst().openDishUnlock = [&](DishHindle*, std::function<void()>) { ++offers; };
  Click(0);  // offered, and closed without buying
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(t->state, State::Order);
  kit->Run(30);
  Click(0);  // the guests have not waited their minute: offered again
  EXPECT_EQ(offers, 2);
  EXPECT_EQ(t->state, State::Order);
  kit->Run(31);
  Click(0);  // now the tap takes the order as a waiter would
  EXPECT_EQ(offers, 2);
  EXPECT_EQ(t->state, State::Cooking);
  EXPECT_GT(t->timer, 0.0f);

  // A later order with the same dish is offered once more before a tap serves it.
  ASSERT_TRUE(DrawLockedOrder(t));
  Click(0);
  EXPECT_EQ(offers, 3);
  EXPECT_EQ(t->state, State::Order);
}

TEST_F(TableTest, CookingCutToNothingIsReadyOnTheNextFrame) {
  Decoration& decorations = DataManager::GetModle<Decoration>();
  for (const char* id : {"kt_stove_01", "kt_chopping_01", "kt_preptable_01", "kt_freezer_01"})
    decorations.GetDecoration(id)->data.funcValue = 0.25f;
  for (const char* id : {"kt_sink_01", "hi_pass_01"}) decorations.GetDecoration(id)->data.funcValue = 0.0f;
  ASSERT_FLOAT_EQ(OrderMgr::GetFuncData(DecorationFunc::DownCookTime), 1.0f);
  first()->order = TwoPortions(false);
  first()->Order(true);
  EXPECT_EQ(first()->state, State::Cooking);
  EXPECT_EQ(first()->timer, 0.0f);
  kit->Frames(1);
  EXPECT_EQ(first()->state, State::MealFood);
}

TEST_F(TableTest, LockedTablesAreInvisibleAndNeverChosen) {
  // A fresh profile has the first two tables of the first layout.
  EXPECT_TRUE(kit->tables[0]->IsUnlock());
  EXPECT_TRUE(kit->tables[1]->IsUnlock());
  for (size_t i = 2; i < kit->tables.size(); ++i) {
    EXPECT_FALSE(kit->tables[i]->IsUnlock()) << i;
    EXPECT_EQ(kit->tables[i]->GetComponent<eng::CanvasGroup>()->Alpha(), 0.0f) << i;
  }
  kit->tables[0]->SetState(State::Cooking);
  kit->tables[1]->SetState(State::Cooking);
  EXPECT_EQ(kit->orders->GetTable(State::Empty), nullptr);
  EXPECT_EQ(kit->tables[0]->TableName(), "A1");
}

TEST_F(TableTest, SeatLayoutsTakeTheirPicturesFromTheDecorationIcon) {
  eng::Node* root = kit->engine.GetScene().CreateNode("Layouts");
  auto images = [&](eng::Node* parent, int n) {
    std::vector<eng::Image*> out;
    for (int i = 0; i < n; ++i) out.push_back(parent->CreateChild("i")->AddComponent<eng::Image>());
    return out;
  };
  auto* common = root->CreateChild("c")->AddComponent<TableCommon>();
  common->table = common->GetNode()->AddComponent<eng::Image>();
  common->stoolUp = images(common->GetNode(), 2);
  common->stoolDown = images(common->GetNode(), 2);
  common->OnChange("hi_tablea1_01");
  EXPECT_EQ(common->table->Sprite(), "deco_hi_tablea1_01_icon");
  EXPECT_EQ(common->stoolUp[1]->Sprite(), "deco_hi_stoola1_01_iconU");
  EXPECT_EQ(common->stoolDown[0]->Sprite(), "deco_hi_stoola1_01_iconD");

  auto* interval = root->CreateChild("b")->AddComponent<TableInterval>();
  interval->table = interval->GetNode()->AddComponent<eng::Image>();
  interval->stools = images(interval->GetNode(), 8);
  interval->stool1bg = images(interval->GetNode(), 1)[0];
  interval->stool8bg = images(interval->GetNode(), 1)[0];
  interval->OnChange("hi_tableb2_03");
  EXPECT_EQ(interval->table->Sprite(), "deco_hi_tableb2_03_icon");
  EXPECT_EQ(interval->stools[0]->Sprite(), "deco_hi_stoolb2_03_icon_1");
  EXPECT_EQ(interval->stools[7]->Sprite(), "deco_hi_stoolb2_03_icon_8");
  EXPECT_EQ(interval->stool1bg->Sprite(), "deco_hi_stoolb2_03_icon_1_bg");
  EXPECT_EQ(interval->stool8bg->Sprite(), "deco_hi_stoolb2_03_icon_8_bg");

  auto* bench = root->CreateChild("w")->AddComponent<TableWait>();
  bench->table = bench->GetNode()->AddComponent<eng::Image>();
  bench->stoolUp = images(bench->GetNode(), 1);
  bench->stoolDown = images(bench->GetNode(), 1);
  bench->OnChange("od_waittable1_02");
  EXPECT_EQ(bench->stoolUp[0]->Sprite(), "deco_od_waitstool1_02_icon");
  EXPECT_EQ(bench->stoolDown[0]->Sprite(), "deco_od_waitstool1_02_icon");

  // An unknown decoration leaves the piece as it was.
  bench->OnChange("no_such_decoration");
  EXPECT_EQ(bench->table->Sprite(), "deco_od_waittable1_02_icon");
}

TEST_F(TableTest, TheUpgradeBadgeFollowsTheBalanceAndTheLevel) {
  Ornament* a3 = kit->tables[2]->ornament;  // empty slot; its first table is sold for coins
  eng::Node* badge = a3->GetNode()->CreateChild("CouldUpgrade");
  a3->couldUpgrade = badge;
  const int price = DataManager::GetModle<Decoration>().GetDecoration("hi_tablea3_01")->data.price;
  ASSERT_GT(price, 1);
  PlayerInfo::Inst().SetCoin(price - 1);
  a3->AddUpgradeEvent();
  EXPECT_FALSE(badge->ActiveSelf());
  PlayerInfo::Inst().CoinDeal(1, Currency::Coin);
  EXPECT_TRUE(badge->ActiveSelf());
  PlayerInfo::Inst().CoinDeal(5, Currency::Money);  // another currency's change is ignored
  EXPECT_TRUE(badge->ActiveSelf());
  DataManager::GetModle<Decoration>().GetDecoration("hi_tablea3_01")->data.roomLevelUnlock = 2;
  PlayerInfo::Inst().CoinDeal(1, Currency::Coin);
  EXPECT_FALSE(badge->ActiveSelf());  // the restaurant's level is too low

  int opened = 0;
  ActorHooks::Inst().openDecoration = [&](DecorationPartHindle* slot) {
    EXPECT_EQ(slot, a3->partData);
    ++opened;
  };
  a3->Btn_Upgrade();
  EXPECT_EQ(opened, 1);
}

}  // namespace
