/*
 * Exercises decorations together with the slots they are placed in: ownership, unlocking, the next
 * candidate to buy, and the score and effect sums of what is placed. The fixture's constructor
 * prepares the rows, and a test may still change rows or stored placements until it calls Init(),
 * which loads them. After that, tests act through the loaded models.
 */
#include <gtest/gtest.h>

#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/models/Restaurant.h"
#include "data/tables/TableError.h"
#include "engine/base/Log.h"
#include "tests/data/models/ModelFixture.h"

class DecorationCatalogue : public ModelTest {
 protected:
  DecorationCatalogue() {
    // A free first table and a wall whose first candidate costs money.
    decorations = {MakeDecoration("t1", 0),   MakeDecoration("t2", 100),
                   MakeDecoration("t3", 200), MakeDecoration("t4", 300),
                   MakeDecoration("t5", 400), MakeDecoration("w1", 50, Room::OutDoor)};
    decorations[1].unlock = "t1";
    // This is a level number, not an index: 3 is reached at SetLevel(2), because the fixture
    // numbers its rows from 1.
    decorations[2].roomLevelUnlock = 3;
    slots = {MakeSlot(Room::HouseIn, 5, "table1", {"t1", "t2", "t3", "t4", "t5"}),
             MakeSlot(Room::OutDoor, 2, "wall", {"w1"})};
  }
  Decoration& Items() { return DataManager::GetModle<Decoration>(); }
  DecorationPart& Parts() { return DataManager::GetModle<DecorationPart>(); }
  // Dereferences both lookups, so it may be used only after Init() and for a slot in the table;
  // Area() returns null for a room such as Backyard.
  DecorationPartHindle& Slot(Room room, int type) { return *Parts().Area(room)->Find(type); }
};

TEST_F(DecorationCatalogue, AFreshProfileOwnsTheFreeItemsAndPlacesFreeFirstCandidates) {
  Init();
  for (const DecorationHindle* d : Items().data) EXPECT_EQ(d->IsOwn(), d->data.price == 0) << d->data.id;
  EXPECT_EQ(Slot(Room::HouseIn, 5).Decoration(), "t1");
  EXPECT_EQ(Slot(Room::OutDoor, 2).Decoration(), "-1");
  EXPECT_FALSE(Slot(Room::OutDoor, 2).IsUnlock());
  EXPECT_EQ(Slot(Room::OutDoor, 2).GetNextUnlockId(), "w1");
  // Only t1 is placed and scores 10. The wall adds nothing because w1 costs 50 and is not placed
  // for free.
  EXPECT_EQ(Parts().totalScore, 10);
  // The areas come in a fixed order, not that of the rows, which list HouseIn first. The kitchen
  // has an area although no slot belongs to it.
  EXPECT_EQ(Parts().data.Keys(), (std::vector<Room>{Room::OutDoor, Room::HouseIn, Room::kitchen}));
  EXPECT_TRUE(Parts().Area(Room::kitchen)->empty());
  EXPECT_EQ(Parts().Area(Room::Backyard), nullptr);
}

TEST_F(DecorationCatalogue, TheNextCandidateIsTheFirstOneNotOwned) {
  Init();
  DecorationPartHindle& slot = Slot(Room::HouseIn, 5);
  EXPECT_EQ(slot.GetNextUnlockId(), "t2");
  Items().GetDecoration("t2")->SetIsOwn(true);
  slot.SetDecoration("t2");
  // The key is "Decoration" followed by the room name and the slot's part, so renaming either
  // would orphan stored placements.
  EXPECT_EQ(eng::Prefs::GetString("DecorationHouseIntable1"), "t2");
  EXPECT_EQ(slot.GetNextUnlockId(), "t3");
  for (const char* id : {"t3", "t4", "t5"}) Items().GetDecoration(id)->SetIsOwn(true);
  EXPECT_EQ(slot.GetNextUnlockId(), "");  // every candidate up to the first empty cell is owned
}

// With t1 and t2 owned, the search reaches "gone" in the third cell and stops there; t4 and t5 are
// not offered.
TEST_F(DecorationCatalogue, ACandidateWithNoRowEndsTheSearch) {
  slots[0].decorationes[2] = "gone";
  Init();
  Items().GetDecoration("t2")->SetIsOwn(true);
  EXPECT_EQ(Slot(Room::HouseIn, 5).GetNextUnlockId(), "");
}

TEST_F(DecorationCatalogue, PurchasesUnlockByLevelNumberAndByThePreviousItem) {
  Init();
  auto& restaurant = DataManager::GetModle<Restaurant>();
  DecorationHindle& t2 = *Items().GetDecoration("t2");
  DecorationHindle& t3 = *Items().GetDecoration("t3");
  EXPECT_TRUE(t2.IsUnlock());  // t1 is owned
  // Unlocking is worked out from current ownership: taking t1 away locks t2 again.
  Items().GetDecoration("t1")->SetIsOwn(false);
  EXPECT_FALSE(t2.IsUnlock());
  const struct {
    int levelIndex;
    bool unlocked;
  } cases[] = {{0, false}, {1, false}, {2, true}, {4, true}};  // level numbers 1, 2, 3, 5
  for (const auto& c : cases) {
    restaurant.SetLevel(c.levelIndex);
    EXPECT_EQ(t3.IsUnlock(), c.unlocked) << "level number " << restaurant.curLevel().level;
  }
}

// The stored t4 and w1 replace the default placement, giving a score of 10 + 30 = 40 and an effect
// of 0.05 + 0.10 = 0.15. Both cost money and no purchase is stored, so placement alone makes them
// count.
TEST_F(DecorationCatalogue, StoredPlacementsCountAndEffectsSumByKind) {
  decorations[3].decorationFunc = DecorationFunc::DownCookTime;
  decorations[3].funcValue = 0.05f;
  decorations[5].decorationFunc = DecorationFunc::DownCookTime;
  decorations[5].funcValue = 0.10f;
  decorations[5].score = 30;
  eng::Prefs::SetString("DecorationHouseIntable1", "t4");
  eng::Prefs::SetString("DecorationOutDoorwall", "w1");
  Init();
  EXPECT_EQ(Parts().totalScore, 40);
  EXPECT_NEAR(Parts().CountFunc(DecorationFunc::DownCookTime), 0.15f, 1e-6);
  // DownMealTime is the effect of t1, which t4 has displaced, so nothing placed contributes to it.
  EXPECT_FLOAT_EQ(Parts().CountFunc(DecorationFunc::DownMealTime), 0.0f);

  Slot(Room::OutDoor, 2).SetDecoration("vanished");
  // Capturing starts after SetDecoration, so the expected error has to come from CountFunc meeting
  // the unknown id.
  eng::LogCapture log;
  EXPECT_NEAR(Parts().CountFunc(DecorationFunc::DownCookTime), 0.05f, 1e-6);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Decoration 未知id---vanished"));
  Parts().CountScore();
  EXPECT_EQ(Parts().totalScore, 10);
}

TEST_F(DecorationCatalogue, ASlotOutsideTheThreeAreasRejectsTheTable) {
  slots.push_back(MakeSlot(Room::Backyard, 0, "fence", {"t1"}));
  WriteTables();
  try {
    DataManager::Init();
    FAIL() << "accepted";
  } catch (const TableError& e) {
    EXPECT_EQ(e.File(), "Data/EN/DecorationPart.json");
    // Rows are counted from 0; the fence is the third slot.
    EXPECT_EQ(e.Row(), 2);
  }
}
