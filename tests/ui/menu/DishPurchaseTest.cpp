// The one purchase call of the dish screens, on the game's own dish table: what it takes,
// what it grants, that it is stored at once, and that a refused purchase changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/store/Prefs.h"
#include "platform/ads/SDK_AD_Manager.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/GuestOrder.h"
#include "tests/sim/controller/ControllerFixture.h"
#include "ui/menu/DishPurchase.h"
#include "ui/menu/MenuHooks.h"

namespace {

using Result = DishPurchase::Result;

// Fixture that gives each test a reset game with the tables loaded. Tests reach the dishes through
// the shared DataManager table and the shared player, so a change made to a dish or balance in a
// test is the same one the purchase calls see.
class DishPurchaseTest : public ::testing::Test {
 protected:
  DishPurchaseTest() {
    // The reset comes before Init so that the tables load over the reset state and not over what
    // an earlier test left.
    Reset();
    DataManager::Init();
  }
  // Some tests install hooks that capture their own local variables by reference. Resetting here
  // drops those hooks before another test could call into variables that no longer exist.
  ~DishPurchaseTest() override { Reset(); }
  static void Reset() {
    test::ResetGame();
    ActorHooks::ResetForTests();
    MenuHooks::ResetForTests();
    SDK_AD_Manager::ResetForTests();
  }
  Dish& Dishes() { return DataManager::GetModle<Dish>(); }
  DishHindle& DishOf(const std::string& id) {
    DishHindle* d = Dishes().Find(id);
    EXPECT_NE(d, nullptr) << id;
    return *d;
  }
  // What a restarted game would load: the stored values, read afresh.
  int StoredLevel(const std::string& id) { return eng::Prefs::GetInt("Dish_Level" + id, -9); }
  PlayerInfo& player() { return PlayerInfo::Inst(); }
};

// Upgrade charges the entry at the level being reached: from level 1 it takes upgradePrice[2] =
// 12000. Level 4 is the last entry and -1 is a dish not owned, so neither can be upgraded, however
// many coins there are.
TEST_F(DishPurchaseTest, UpgradeCostsTheNextLevelsPriceAndStopsAtTheTop) {
  // c_myss with prices of this test's own: upgrades 0, 4000, 12000, 25000, 50000; sold
  // prices 375 .. 1250.
  const auto fixPrices = [this] {
    DishHindle& d = DishOf("c_myss");
    d.data.upgradePrice = {0, 4000, 12000, 25000, 50000};
    d.data.soldPrice = {375, 525, 675, 925, 1250};
  };
  fixPrices();
  struct Case {
    int level;
    int64_t coins;
    Result result;
    int levelAfter;
    int64_t coinsAfter;
  };
  // The rows cover paying the exact price, being one coin short, and change left over: level 3
  // with 60000 pays 50000 and keeps 10000.
  const Case cases[] = {
      {0, 4000, Result::Done, 1, 0},           {1, 12000, Result::Done, 2, 0},
      {1, 11999, Result::Short, 1, 11999},     {3, 60000, Result::Done, 4, 10000},
      {4, 1000000, Result::NotForSale, 4, 1000000}, {-1, 1000000, Result::NotForSale, -1, 1000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " with " + std::to_string(c.coins) + " coins");
    DishHindle& dish = DishOf("c_myss");
    dish.SetLevel(c.level);
    player().SetCoin(c.coins);
    const DishPurchase::Outcome out = DishPurchase::Upgrade(dish);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.currency, Currency::Coin);
    EXPECT_EQ(dish.Level(), c.levelAfter);
    // StoredLevel falls back to -9, which no row expects, so a level that was never stored fails
    // even in the -1 row.
    EXPECT_EQ(StoredLevel("c_myss"), c.levelAfter);
    EXPECT_EQ(player().Coin(), c.coinsAfter);
    EXPECT_EQ(eng::Prefs::GetString("G_Coin_Index", ""), std::to_string(c.coinsAfter));
  }
  DishHindle& dish = DishOf("c_myss");
  // The last row left the dish at -1, so it needs a level again. The upgrade below then moves it
  // to 2, which the two price checks after it rely on.
  dish.SetLevel(1);
  player().SetCoin(12000);
  EXPECT_EQ(DishPurchase::Upgrade(dish).price, 12000);
  EXPECT_EQ(dish.SoldPrice(), 675) << "level 2 sells at its own price";
  EXPECT_EQ(dish.data.soldPrice[3], 925) << "the next price the dish window shows";
}

TEST_F(DishPurchaseTest, ABoughtRecipeIsOwnedStoredScoredOrderedAndBilled) {
  DishHindle& dish = DishOf("my_dzxlp");
  ASSERT_FALSE(dish.IsUnlock());
  std::vector<std::string> calls;
  // Both hooks write to one list, so the comparison below checks their order and that each fires
  // exactly once.
  ActorHooks::Inst().completeTask = [&](TaskType t) { calls.push_back("task " + std::to_string(int(t))); };
  ActorHooks::Inst().updateProgress = [&](AchievementType t) {
    calls.push_back("achievement " + std::to_string(int(t)));
  };
  const int scoreBefore = Dishes().totalScore;
  // The balance is read in the dish's own currency, so the test holds whichever one the table
  // names.
  const int64_t balance = player().Balance(dish.data.unlockCurrency);
  const DishPurchase::Outcome out = DishPurchase::Buy(dish);
  ASSERT_TRUE(out.Done());
  EXPECT_EQ(out.price, dish.data.unlockPrice);
  EXPECT_EQ(player().Balance(dish.data.unlockCurrency), balance - dish.data.unlockPrice);
  EXPECT_EQ(dish.Level(), 0);
  EXPECT_EQ(StoredLevel("my_dzxlp"), 0);
  EXPECT_EQ(Dishes().totalScore, scoreBefore + dish.data.scores[0]);
  EXPECT_EQ(calls, (std::vector<std::string>{"task " + std::to_string(int(TaskType::BuyDish)),
                                             "achievement " + std::to_string(int(AchievementType::UnlockDish))}));
  EXPECT_EQ(DishPurchase::Buy(dish).result, Result::NotForSale) << "a recipe is bought once";

  // Guests now order it: the menu they draw from holds it.
  bool ordered = false;
  // A single draw may miss the dish, so up to 400 are tried, stopping at the first that holds it.
  for (int i = 0; i < 400 && !ordered; ++i) ordered = Dishes().GetDish(4).Count(&dish) > 0;
  EXPECT_TRUE(ordered) << "guests order the new dish";
  // ... and pay its full price: an order holding it is no longer a half-price bill.
  GuestOrder order;
  order.orders.Add(&dish, 2);
  // Starts as true so that the check below proves Account cleared it.
  bool isSale = true;
  const GuestOrder::Bill bill = order.Account(isSale);
  EXPECT_FALSE(isSale);
  EXPECT_EQ(bill.sold, 2 * dish.data.soldPrice[0]);
}

TEST_F(DishPurchaseTest, ARefusedPurchaseChangesNothingAndTellsNobody) {
  DishHindle& dish = DishOf("my_dzxlp");
  // Both balances sit one below the price, so the purchase is refused whichever currency the dish
  // uses.
  player().SetCoin(dish.data.unlockPrice - 1);
  player().SetMoney(dish.data.unlockPrice - 1);
  int told = 0;
  ActorHooks::Inst().completeTask = [&](TaskType) { ++told; };
  ActorHooks::Inst().updateProgress = [&](AchievementType) { ++told; };
  const DishPurchase::Outcome out = DishPurchase::Buy(dish);
  EXPECT_EQ(out.result, Result::Short);
  EXPECT_EQ(out.price, dish.data.unlockPrice);
  EXPECT_EQ(out.currency, dish.data.unlockCurrency);
  EXPECT_FALSE(dish.IsUnlock());
  // Checking for the key itself also catches a refusal that stores an unchanged level.
  EXPECT_FALSE(eng::Prefs::HasKey("Dish_Levelmy_dzxlp"));
  EXPECT_EQ(player().Balance(dish.data.unlockCurrency), dish.data.unlockPrice - 1);
  EXPECT_EQ(told, 0);
}

TEST_F(DishPurchaseTest, APaidRefreshTakesTenTicketsAndRollsANewOffer) {
  struct Case {
    int64_t tickets;
    Result result;
    int64_t after;
  };
  for (const Case& c : {Case{9, Result::Short, 9}, Case{10, Result::Done, 0}, Case{25, Result::Done, 15}}) {
    SCOPED_TRACE(std::to_string(c.tickets) + " tickets");
    // A fixed seed makes the rolls repeatable, so the comparison of old and new offers cannot fail
    // by chance on some runs.
    eng::Random::Seed(7);
    player().UpdateShopItem();
    const std::vector<std::string> before = player().GetShop();
    const std::string stamp = eng::Prefs::GetString("ShopUpdate", "");
    player().SetMoney(c.tickets);
    EXPECT_EQ(DishPurchase::RefreshShop().result, c.result);
    EXPECT_EQ(player().Money(), c.after);
    if (c.result == Result::Done) {
      EXPECT_NE(player().GetShop(), before) << "a new roll";
      // The stored offer is the ids joined by commas with none at the ends, rebuilt here from the
      // live shop to show that both agree.
      EXPECT_EQ(eng::Prefs::GetString("ShopItem", ""), [&] {
        std::string s;
        for (const std::string& id : player().GetShop()) s += (s.empty() ? "" : ",") + id;
        return s;
      }());
    } else {
      EXPECT_EQ(player().GetShop(), before);
    }
  }
}

}  // namespace
