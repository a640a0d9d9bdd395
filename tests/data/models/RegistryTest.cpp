/*
 * Checks the registry behind DataManager and the models that depend on several catalogues or on
 * load order. Models are registered by class, built during Init() and fetched by type; a bad table
 * makes Init() throw and leaves the registry without models. The remaining tests cover restaurant
 * upgrades, guest selection and the ad levels, which load separately from the registry.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/models/DGuest.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/tables/TableError.h"
#include "engine/base/Log.h"
#include "tests/data/models/ModelFixture.h"

// Stands in for the tutorial model of a later layer, which plugs in by its class name.
class Guide : public Modle {
 public:
  // Records that DataManager::Init() not only built the model but also initialised it.
  void Init() override { initialised = true; }
  bool initialised = false;
};

using Registry = ModelTest;

TEST_F(Registry, FetchingAnUnregisteredModelRaisesTheFixedMessage) {
  try {
    // The fixture has emptied the registry and Init() has not run, so even a built-in model cannot
    // be fetched.
    DataManager::GetModle<Dish>();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "modle not exist ->>Dish");
  }
  DataManager::AddModle(std::make_unique<Dish>());
  // A second instance of the same class is refused instead of replacing the first.
  EXPECT_THROW(DataManager::AddModle(std::make_unique<Dish>()), std::logic_error);
}

TEST_F(Registry, InitBuildsEveryCatalogueAndLaterLayersPlugInByName) {
  dishes = {MakeDish("x_zjd")};
  // Factories are consulted during Init(), so this one has to be set beforehand.
  DataManager::SetFactory<Guide>();
  Init();
  EXPECT_EQ(ModleName<Guide>(), "Guide");
  EXPECT_TRUE(DataManager::GetModle<Guide>().initialised);
  EXPECT_EQ(DataManager::GetModle<Dish>().totalScore, 10);  // x_zjd is on the starting menu
  EXPECT_TRUE(DataManager::HasModle<DGuest>());
  EXPECT_TRUE(DataManager::HasModle<DecorationPart>());
  // Withdraws the factory by name so that it does not stay set for other tests.
  DataManager::SetFactory("Guide", nullptr);
}

// The second "a" sits at index 2, the row the error names. The other catalogues are unavailable as
// well, though their own tables are in order.
TEST_F(Registry, ABrokenTableStopsInitAndLeavesNothingToFetch) {
  dishes = {MakeDish("a"), MakeDish("b"), MakeDish("a")};
  WriteTables();
  try {
    DataManager::Init();
    FAIL() << "a duplicate dish id was accepted";
  } catch (const TableError& e) {
    EXPECT_EQ(e.File(), "Data/EN/Dish.json");
    EXPECT_EQ(e.Row(), 2);
  }
  EXPECT_FALSE(DataManager::HasModle<Decoration>());
  EXPECT_FALSE(DataManager::HasModle<Dish>());
  EXPECT_THROW(DataManager::GetModle<Restaurant>(), std::logic_error);
}

TEST_F(Registry, UpgradeNeedsEveryScoreAtLeastAtTheNextLevelsDemand) {
  Init();
  auto& restaurant = DataManager::GetModle<Restaurant>();
  // The totals are bound by reference and overwritten below, which sets exact scores without
  // building matching rows.
  auto& facility = DataManager::GetModle<DecorationPart>().totalScore;
  auto& serve = DataManager::GetModle<Staff>().totalScore;
  auto& food = DataManager::GetModle<Dish>().totalScore;
  restaurant.SetLevel(1);  // next row demands 200 / 100 / 400
  const struct {
    int facility, serve, food;
    bool could;
  } cases[] = {
      {200, 100, 400, true},  {199, 100, 400, false}, {200, 99, 400, false},
      {200, 100, 399, false}, {900, 900, 900, true},
  };
  for (const auto& c : cases) {
    facility = c.facility;
    serve = c.serve;
    food = c.food;
    EXPECT_EQ(restaurant.IsCouldUpgrade(), c.could) << c.facility << "/" << c.serve << "/" << c.food;
  }
  EXPECT_FALSE(restaurant.IsMaxLevel());
  restaurant.SetLevel(4);
  EXPECT_TRUE(restaurant.IsMaxLevel());
  // The scores are still 900 from the last case, so it is the lack of a next row that forbids the
  // upgrade.
  EXPECT_FALSE(restaurant.IsCouldUpgrade());
  EXPECT_EQ(restaurant.curLevel().level, 5);
  // The store holds the index 4, not the level number 5.
  EXPECT_EQ(eng::Prefs::GetInt("Restaurant", -1), 4);
}

TEST_F(Registry, AStoredLevelBeyondTheTableIsHeldAtTheLastRow) {
  eng::Prefs::SetInt("Restaurant", 12);
  eng::LogCapture log;
  Init();
  auto& restaurant = DataManager::GetModle<Restaurant>();
  EXPECT_EQ(restaurant.Level(), 4);
  EXPECT_EQ(restaurant.curLevel().level, 5);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST_F(Registry, OrdinaryGuestsComeAtMostTwiceAndBoostGuestsOnlyFromTheSpecialRows) {
  Init();
  const DGuest& guest = DataManager::GetModle<DGuest>();
  ASSERT_EQ(guest.data.size(), 8u);
  ASSERT_EQ(guest.customerDatas.size(), 2u);

  std::map<int, int> seen;
  // Eight ordinary guests at two visits each make exactly 16, so the largest request under the
  // limit must use everyone twice.
  for (const GuestData& row : guest.GetRandomGuset(16)) ++seen[row.id];
  ASSERT_EQ(seen.size(), 8u);
  for (auto [id, times] : seen) EXPECT_EQ(times, 2) << "guest " << id;

  // While boost time remains, guests come from customerDatas. The limit of two visits does not
  // apply there: 40 draws are served from two rows.
  PlayerInfo::Inst().SetCustomerTime(30);
  std::map<int, int> boosted;
  for (const GuestData& row : guest.GetRandomGuset(40)) ++boosted[row.id];
  EXPECT_EQ(boosted.size(), 2u);
  EXPECT_TRUE(boosted.count(9) && boosted.count(10));
}

TEST_F(Registry, WithEightGuestRowsThereAreNoSpecialCustomers) {
  // Rows beyond the eighth become special customers, so cutting the table to eight leaves
  // customerDatas empty.
  guests.resize(8);
  Init();
  PlayerInfo::Inst().SetCustomerTime(30);  // the boost then falls back to ordinary guests
  const DGuest& guest = DataManager::GetModle<DGuest>();
  EXPECT_TRUE(guest.customerDatas.empty());
  auto drawn = guest.GetRandomGuset(3);
  ASSERT_EQ(drawn.size(), 3u);
  for (const GuestData& row : drawn) EXPECT_LE(row.id, 8);
}

TEST_F(Registry, AdLevelsLoadOnFirstUseAndAnswerOneForUnknownLevels) {
  // Only the files are written; DataManager::Init() is not called, and the first GetAdLevel() does
  // the loading.
  WriteTables();
  EXPECT_FALSE(AdLevelManager::hasInit);
  EXPECT_EQ(AdLevelManager::GetAdLevel(1), 500);
  EXPECT_TRUE(AdLevelManager::hasInit);
  eng::LogCapture log;
  // An unknown level yields 1 and an error entry rather than an exception.
  EXPECT_EQ(AdLevelManager::GetAdLevel(7), 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "AdLevel key not exist -> 7"));
}
