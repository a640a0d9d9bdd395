// Hiring and upgrading with coins: the price charged at each level, nothing granted when the
// coins fall short, and a hire or an upgrade showing in the restaurant at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/store/Prefs.h"
#include "sim/guests/OrderMgr.h"
#include "sim/staff/BaseStaff.h"
#include "sim/tables/ActorHooks.h"
#include "sim/tables/Table.h"
#include "tests/flows/kit/RestaurantKit.h"
#include "ui/shop/ShopHooks.h"
#include "ui/staff/StaffShop.h"

namespace {

// Calls StaffShop directly on a running restaurant without its windows, so the results come from
// the deal itself. The hooks are cleared before the kit is built and again at the end. The
// destructor's body runs before members are destroyed, so the kit still exists at that second
// reset.
class StaffShopTest : public ::testing::Test {
 protected:
  StaffShopTest() {
    ShopHooks::ResetForTests();
    kit = std::make_unique<RestaurantKit>();
    kit->Start();
    kit->orders->guestInterval = 1e9f;  // no guests: the tests set the tables
  }
  ~StaffShopTest() override { ShopHooks::ResetForTests(); }
  StaffHindle* Row(const std::string& id) { return DataManager::GetModle<Staff>().data.Find(id); }
  void SetCoins(int64_t coins) { PlayerInfo::Inst().SetCoin(coins); }
  int64_t Coins() { return PlayerInfo::Inst().Coin(); }
  std::unique_ptr<RestaurantKit> kit;
};

// The cases sit on both sides of each change of tier: -1 and 0, 3 and 4, 8 and 9. Tier 0 is a
// member not hired.
TEST(StaffTier, FollowsTheLevel) {
  struct Case {
    int level, tier;
  };
  for (const Case& c : std::vector<Case>{{-1, 0}, {0, 1}, {3, 1}, {4, 2}, {8, 2}, {9, 3}})
    EXPECT_EQ(StaffShop::Tier(c.level), c.tier) << "level " << c.level;
}

TEST_F(StaffShopTest, AHireOneCoinShortChangesNothingAndTheExactPriceHiresAWorkerWhoWorksAtOnce) {
  StaffHindle* lily = Row("fwy_fw1");
  BaseStaff* figure = kit->figures.at("fwy_fw1");
  const int price = lily->data.price;
  SetCoins(price - 1);
  EXPECT_EQ(StaffShop::Upgrade(lily), StaffDeal::Short);
  EXPECT_EQ(Coins(), price - 1);
  EXPECT_EQ(lily->Level(), -1);
  // A refused hire must not even store a level, so the key itself is looked for, not its value.
  EXPECT_FALSE(eng::Prefs::HasKey("Staff_Levelfwy_fw1"));
  EXPECT_FALSE(figure->GetNode()->ActiveSelf());

  SetCoins(price);
  EXPECT_EQ(StaffShop::Upgrade(lily), StaffDeal::Done);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(lily->Level(), 0);
  EXPECT_EQ(eng::Prefs::GetInt("Staff_Levelfwy_fw1", -1), 0) << "stored at once";
  EXPECT_TRUE(figure->GetNode()->ActiveSelf()) << "the new waiter stands in the hall";
  // She is the only member hired, so the count of her role is 1 and the total score equals her
  // own.
  EXPECT_EQ(DataManager::GetModle<Staff>().staffTypeNum[lily->data.typeIcon], 1);
  EXPECT_EQ(DataManager::GetModle<Staff>().totalScore, lily->Score());

  Table* dirty = kit->tables[0];
  // Clean marks a table that needs clearing. Within two frames she must have claimed it, which
  // turns it to Waiter, and be walking there.
  dirty->SetState(Table::State::Clean);
  kit->Frames(2);
  EXPECT_EQ(dirty->state, Table::State::Waiter) << "and takes the first job";
  EXPECT_EQ(figure->state, BaseStaff::State::Walk);
}

TEST_F(StaffShopTest, EachUpgradeChargesTheUpgradePricePlusTheLevelTimesTheStepAndWorksFasterAtOnce) {
  StaffHindle* lily = Row("fwy_fw1");
  // Starts her as hired without paying, so the loop covers upgrades alone.
  lily->SetLevel(0);
  // The baseline already holds her effect at level 0. What the nine upgrades add is therefore nine
  // steps of upgradeWorkLevel.
  const float workAt0 = OrderMgr::GetFuncData(lily->data.func);
  for (int level = 0; level < 9; ++level) {
    // The first upgrade, at level 0, costs just upgradePrice; the last, at level 8, costs
    // upgradePrice + 8 * upgradeLevel.
    const int64_t price = lily->data.upgradePrice + static_cast<int64_t>(level) * lily->data.upgradeLevel;
    // The purse is set to the exact price on each round, so ending at 0 proves the charge and a
    // dearer price would come back as Short.
    SetCoins(price);
    ASSERT_EQ(StaffShop::Upgrade(lily), StaffDeal::Done) << "at level " << level;
    EXPECT_EQ(Coins(), 0) << "at level " << level << " the upgrade costs " << price;
    EXPECT_EQ(lily->Level(), level + 1);
  }
  EXPECT_NEAR(OrderMgr::GetFuncData(lily->data.func) - workAt0, 9 * lily->data.upgradeWorkLevel, 1e-4)
      << "the effect total follows each level";
  // With plenty of coins the refusal can't be for lack of money: level 9 has nothing left to sell,
  // and nothing is charged.
  SetCoins(1000000000);
  EXPECT_EQ(StaffShop::Upgrade(lily), StaffDeal::Top);
  EXPECT_EQ(Coins(), 1000000000);
  EXPECT_EQ(lily->Level(), 9);
}

TEST_F(StaffShopTest, MembersWhoJoinOtherwiseAreNeverChargedCoins) {
  // Far more than a price could need, so a refusal must come from the way these members join.
  SetCoins(1000000000);
  for (const char* id : {"fwy_fw3", "fwy_cs", "fwy_fw5"}) {  // advertisement, god of wealth, sign-in
    StaffHindle* row = Row(id);
    EXPECT_EQ(StaffShop::Upgrade(row), StaffDeal::NotForCoins) << id;
    EXPECT_EQ(row->Level(), -1) << id;
  }
  EXPECT_EQ(Coins(), 1000000000);
  // A null row is answered with its own result instead of being read.
  EXPECT_EQ(StaffShop::Upgrade(nullptr), StaffDeal::Unknown);
}

TEST_F(StaffShopTest, AnUpgradeCountsForTasksAndAchievementsAndAHireDoesNot) {
  std::vector<std::string> calls;
  // Both hooks write into one list, so the test sees their order as well as their values.
  ActorHooks::Inst().completeTask = [&](TaskType t) { calls.push_back("task " + std::to_string(int(t))); };
  ActorHooks::Inst().updateProgress = [&](AchievementType t) { calls.push_back("ach " + std::to_string(int(t))); };
  StaffHindle* lily = Row("fwy_fw1");
  SetCoins(lily->data.price);
  ASSERT_EQ(StaffShop::Upgrade(lily), StaffDeal::Done);
  EXPECT_TRUE(calls.empty()) << "a hire: the task chain reads who is hired itself";
  calls.clear();
  // After the hire, Price() gives what the next upgrade costs, which is why it is read again here.
  SetCoins(lily->Price());
  ASSERT_EQ(StaffShop::Upgrade(lily), StaffDeal::Done);
  // The comparison is exact: one call to each hook, the task before the achievement.
  EXPECT_EQ(calls, (std::vector<std::string>{"task 9", "ach 3"})) << "an upgrade";
}

}  // namespace
