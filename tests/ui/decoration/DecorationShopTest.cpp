// Buying and placing decorations: nothing granted when the balance falls short, the
// purchase and the placement stored at once, the effect and score totals following, and
// a first dining table bought while a group waits on a bench seating that group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/store/Prefs.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/OrderMgr.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"
#include "tests/flows/kit/RestaurantKit.h"
#include "ui/decoration/DecorationShop.h"
#include "ui/shop/ShopHooks.h"

namespace {

TEST(DecorationPriceText, ThousandsWithKAboveAMillion) {
  struct Case {
    int64_t price;
    const char* text;
  };
  // Exactly 1000000 is still written in full; the k form begins above it. Thousands are cut, not
  // rounded: 1000999 gives "1,000k" and 1234567890 gives "1,234,567k".
  for (const Case& c : std::vector<Case>{{2500000, "2,500k"}, {1000000, "1,000,000"}, {1000999, "1,000k"},
                                         {32000000, "32,000k"}, {1234567890, "1,234,567k"}, {39000, "39,000"},
                                         {7800, "7,800"}, {999, "999"}, {100, "100"}, {0, "0"}})
    EXPECT_EQ(DecorationShop::PriceText(c.price), c.text) << c.price;
}

class DecorationShopTest : public ::testing::Test {
 protected:
  // The shop hooks are static state that outlives a test, so they are reset before the kit is
  // built and again in the destructor. The huge guest interval keeps timed arrivals out of the
  // runs, leaving a test with just the group it spawns.
  DecorationShopTest() {
    ShopHooks::ResetForTests();
    kit = std::make_unique<RestaurantKit>();
    kit->Start();
    kit->orders->guestInterval = 1e9f;
  }
  ~DecorationShopTest() override { ShopHooks::ResetForTests(); }
  DecorationHindle* Deco(const std::string& id) { return DataManager::GetModle<Decoration>().GetDecoration(id); }
  // Takes the id of a decoration, not of a slot, and returns the slot that decoration belongs to.
  DecorationPartHindle* Slot(const std::string& id) { return DecorationShop::SlotOf(*Deco(id)); }
  // SetLevel takes an index into the level table, not a level number, so this looks for the first
  // entry whose level is at least the number. If there is none, the level stays as it was.
  void LevelNumber(int number) {
    Restaurant& r = DataManager::GetModle<Restaurant>();
    for (int i = 0; i < static_cast<int>(r.data.size()); ++i)
      if (r.data[i].level >= number) {
        r.SetLevel(i);
        return;
      }
  }
  std::unique_ptr<RestaurantKit> kit;
};

TEST_F(DecorationShopTest, OneCoinShortGrantsNothingAndTheExactPriceOwnsPlacesAndStoresIt) {
  DecorationHindle* pine = Deco("od_door_02");
  DecorationPartHindle* door = Slot("od_door_02");
  ASSERT_NE(door, nullptr);
  LevelNumber(pine->data.roomLevelUnlock);
  ASSERT_TRUE(pine->IsUnlock());
  // Score and effect are read while od_door_01 is still in place, since the checks below compare
  // against them.
  const int scoreBefore = DataManager::GetModle<DecorationPart>().totalScore;
  const float effectBefore = OrderMgr::GetFuncData(pine->data.decorationFunc);

  // With the level already reached, the one missing coin is the only thing left to refuse the
  // purchase.
  PlayerInfo::Inst().SetCoin(pine->data.price - 1);
  EXPECT_EQ(DecorationShop::Buy(pine, door), DecorationDeal::Short);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), pine->data.price - 1);
  EXPECT_FALSE(pine->IsOwn());
  // A refusal must leave no trace in the stored preferences either, or the door would be owned
  // after a restart.
  EXPECT_FALSE(eng::Prefs::HasKey(pine->OwnIndex));
  EXPECT_EQ(door->Decoration(), "od_door_01");

  PlayerInfo::Inst().SetCoin(pine->data.price);
  EXPECT_EQ(DecorationShop::Buy(pine, door), DecorationDeal::Done);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), 0);
  EXPECT_TRUE(pine->IsOwn());
  EXPECT_EQ(door->Decoration(), "od_door_02") << "buying places it";
  EXPECT_TRUE(eng::Prefs::GetInt(pine->OwnIndex, 0) != 0) << "owned, stored at once";
  EXPECT_EQ(eng::Prefs::GetString(door->DecorationIndex), "od_door_02");
  // The new door replaces the old one, so the total moves by the difference of the two scores;
  // adding without subtracting would count the slot twice.
  EXPECT_EQ(DataManager::GetModle<DecorationPart>().totalScore,
            scoreBefore - Deco("od_door_01")->data.score + pine->data.score);
  // The effect follows the same rule, compared with a tolerance because these are floating-point
  // sums.
  EXPECT_NEAR(OrderMgr::GetFuncData(pine->data.decorationFunc) - effectBefore,
              pine->data.funcValue - Deco("od_door_01")->data.funcValue, 1e-5);

  // The first one again: owned, so it is used, not bought.
  EXPECT_EQ(DecorationShop::Buy(Deco("od_door_01"), door), DecorationDeal::Owned);
  // Going back to an owned decoration is stored at once, just as a purchase is.
  EXPECT_TRUE(DecorationShop::Use(*Deco("od_door_01"), *door));
  EXPECT_EQ(eng::Prefs::GetString(door->DecorationIndex), "od_door_01");
}

TEST_F(DecorationShopTest, LockedOrForeignDecorationsAreRefusedWithoutACharge) {
  // So large a balance rules out Short as the reason for a refusal, and it still fits a signed
  // 32-bit integer.
  PlayerInfo::Inst().SetCoin(2000000000);
  struct Case {
    const char* deco;
    const char* slotOf;
    DecorationDeal deal;
  };
  // slotOf names a decoration whose slot is offered, so the second case tries to put a door where
  // the sign belongs.
  for (const Case& c : std::vector<Case>{
           {"od_door_03", "od_door_01", DecorationDeal::Locked},  // the pine door is not owned
           {"od_door_02", "od_sign_01", DecorationDeal::Unknown},  // not a candidate of the sign
       }) {
    EXPECT_EQ(DecorationShop::Buy(Deco(c.deco), Slot(c.slotOf)), c.deal) << c.deco;
    EXPECT_FALSE(Deco(c.deco)->IsOwn()) << c.deco;
  }
  // A null decoration is a permitted argument and is answered like a foreign one.
  EXPECT_EQ(DecorationShop::Buy(nullptr, Slot("od_door_01")), DecorationDeal::Unknown);
  // Checked once at the end, so a charge by any of the three refusals would show.
  EXPECT_EQ(PlayerInfo::Inst().Coin(), 2000000000);
}

TEST_F(DecorationShopTest, AFirstTableBoughtForAnEmptySlotSeatsTheGroupWaitingOnTheBench) {
  // Must come before the spawn: with each unlocked table busy cooking, the group finds no free
  // seat and has to wait.
  for (Table* t : kit->tables)
    if (t->IsUnlock()) t->SetState(Table::State::Cooking);
  GuestGroup* group = kit->orders->SpawnGuest(false);
  ASSERT_TRUE(kit->RunUntil([&] { return group->state == Guest::State::Wait; }, 60)) << "the group sits down to wait";

  Table* fresh = nullptr;
  DecorationPartHindle* slot = nullptr;
  // The first locked table stands for the empty slot; its ornament leads to the slot that the shop
  // sells for.
  for (Table* t : kit->tables)
    if (!t->IsUnlock()) {
      fresh = t;
      slot = t->ornament->partData;
      break;
    }
  ASSERT_NE(slot, nullptr);
  DecorationHindle* first = Deco(slot->data.decorationes[0]);
  // Level and coins are set to just what this decoration asks, so that neither Locked nor Short
  // can stop the purchase.
  LevelNumber(first->data.roomLevelUnlock);
  PlayerInfo::Inst().SetCoin(first->data.price);
  ASSERT_EQ(DecorationShop::Buy(first, slot), DecorationDeal::Done);
  EXPECT_TRUE(fresh->IsUnlock());
  // No time has run since Buy, so the group must have been given the table within the purchase
  // itself; walking there and ordering is what the run below allows time for.
  EXPECT_EQ(group->targetTable, fresh) << "the waiting group takes the new table";
  EXPECT_TRUE(kit->RunUntil([&] { return fresh->state == Table::State::Order; }, 60));
}

}  // namespace
