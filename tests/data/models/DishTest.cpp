/*
 * Covers the dish catalogue from loading to use: levels, prices and scores per dish, the orders
 * guests place, the menu listing and the shop offer. Tests fill the dish rows, call Init(), then
 * usually fix ownership with Own(). Random paths are steered by seeding right before the call
 * under test, or by hooks that report the tutorial state. A dish counts as owned from level 0, and
 * -1 means not owned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/models/DGuest.h"
#include "data/models/Dish.h"
#include "engine/base/Log.h"
#include "tests/data/models/ModelFixture.h"

namespace {
// Threshold for adding a locked dish to an order: a first draw of at most 0.15 from the
// DGuest::kDrawsName source takes that branch, a larger one skips it.
constexpr float kBranch = 0.15f;

// Reduces handles to ids in the same order, so that listings can be compared as plain text.
std::vector<std::string> Ids(const std::vector<DishHindle*>& list) {
  std::vector<std::string> ids;
  for (const DishHindle* d : list) ids.push_back(d->data.id);
  return ids;
}
}  // namespace

class DishCatalogue : public ModelTest {
 protected:
  Dish& Dishes() { return DataManager::GetModle<Dish>(); }
  // Owns exactly the given dishes at level 0.
  void Own(const std::vector<std::string>& ids) {
    // Dishes not named go to -1, which also overrides anything the starting menu granted during
    // Init().
    for (DishHindle* d : Dishes().data) d->SetLevel(std::count(ids.begin(), ids.end(), d->data.id) ? 0 : -1);
    // Brings totalScore into line with the levels just set.
    Dishes().CountScore();
  }
};

TEST_F(DishCatalogue, AFreshProfileOwnsTheStartingMenuAtLevelZero) {
  for (std::string_view id : Dish::exitMenu) dishes.push_back(MakeDish(std::string(id)));
  dishes.push_back(MakeDish("my_dzxlp"));
  dishes.push_back(MakeDish("c_hgr"));
  Init();
  EXPECT_EQ(Dishes().OwnDishNum(), 10);
  for (const DishHindle* d : Dishes().data) {
    bool starter = std::count(Dish::exitMenu.begin(), Dish::exitMenu.end(), d->data.id) > 0;
    EXPECT_EQ(d->Level(), starter ? 0 : -1) << d->data.id;
  }
  // Ten starters at level 0 score 10 each; the two extra dishes are not owned and add nothing.
  EXPECT_EQ(Dishes().totalScore, 100);
}

// The level indexes the row's arrays, and the upgrade cost is read one step ahead: at level 1 the
// price is 6, the score 20 and the cost 200. At level 4 there is no next step, so the cost is 0.
TEST_F(DishCatalogue, LevelsPricesAndScoresFollowTheRow) {
  dishes = {MakeDish("a"), MakeDish("b")};
  Init();
  DishHindle& a = *Dishes().Find("a");
  EXPECT_FALSE(a.IsUnlock());
  EXPECT_EQ(a.SoldPrice(), 5);  // level-0 price while not owned
  EXPECT_EQ(a.Score(), 0);
  a.SetLevel(1);
  EXPECT_EQ(a.SoldPrice(), 6);
  EXPECT_EQ(a.Score(), 20);
  EXPECT_EQ(a.UpgradeCost(), 200);  // reaching level 2
  // The default -9 is no valid level, so a value that was not stored cannot pass for a stored one.
  EXPECT_EQ(eng::Prefs::GetInt("Dish_Levela", -9), 1);
  a.SetLevel(4);
  EXPECT_TRUE(a.IsMax());
  EXPECT_EQ(a.UpgradeCost(), 0);
  a.SetSale(12);
  EXPECT_EQ(eng::Prefs::GetInt("Dish_Salea", 0), 12);
  Dishes().CountScore();
  EXPECT_EQ(Dishes().totalScore, 50);
}

TEST_F(DishCatalogue, AStoredLevelOutsideTheFiveLevelsIsClamped) {
  dishes = {MakeDish("a")};
  eng::Prefs::SetInt("Dish_Levela", 9);
  // The capture has to exist before Init(), because the stored level is clamped while the
  // catalogue loads.
  eng::LogCapture log;
  Init();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "stored level 9 of a"));
  EXPECT_EQ(Dishes().Find("a")->Level(), 4);
  EXPECT_EQ(Dishes().Find("a")->Score(), 50);
}

TEST_F(DishCatalogue, AQualityGradeOutsideOneToSixIsClampedWithAWarning) {
  struct Case {
    int grade, loaded;
    bool warned;
  };
  const Case cases[] = {{-3, 1, true}, {0, 1, true}, {1, 1, false}, {6, 6, false}, {7, 6, true}, {99, 6, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("grade " + std::to_string(c.grade));
    dishes = {MakeDish("a")};
    dishes[0].level = c.grade;
    eng::LogCapture log;
    // Empties the registry so that this pass loads the new row; adding a model class twice throws.
    DataManager::ResetForTests();
    Init();
    EXPECT_EQ(Dishes().Find("a")->data.level, c.loaded);
    // Checked in both directions: grades 1 and 6 are the inclusive limits and must load without a
    // warning.
    EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "quality grade " + std::to_string(c.grade) + " of a"), c.warned);
  }
}

TEST_F(DishCatalogue, WithoutTheLockedDishDrawAnOrderHoldsDistinctOwnedDishes) {
  for (const char* id : {"a", "b", "c", "d", "e", "l1", "l2"}) dishes.push_back(MakeDish(id));
  Init();
  Own({"a", "b", "c", "d", "e"});
  // The search for a seed already consumes draws, so the sources are seeded again with its result.
  // Nothing may draw between this line and GetDish, or the chosen first value is lost.
  eng::Random::Seed(SeedWhereFirstValue([](float v) { return v > kBranch; }, DGuest::kDrawsName));
  DishOrder order = Dishes().GetDish(3);
  ASSERT_EQ(order.size(), 3u);
  for (auto [dish, count] : order) {
    EXPECT_TRUE(dish->IsUnlock()) << dish->data.id;
    EXPECT_EQ(count, 1);
  }
}

TEST_F(DishCatalogue, TheLockedDishDrawAddsADishThePlayerDoesNotOwn) {
  for (const char* id : {"a", "b", "c", "d", "e", "l1", "l2"}) dishes.push_back(MakeDish(id));
  Init();
  Own({"a", "b", "c", "d", "e"});
  eng::Random::Seed(SeedWhereFirstValue([](float v) { return v <= kBranch; }, DGuest::kDrawsName));
  DishOrder order = Dishes().GetDish(3);
  // Portions() adds up the counts, whereas size() counts distinct dishes. The total stays 3, so
  // the locked dish takes up a place instead of adding one.
  EXPECT_EQ(order.Portions(), 3);
  EXPECT_TRUE(std::any_of(order.begin(), order.end(), [](const auto& e) { return !e.first->IsUnlock(); }));
}

TEST_F(DishCatalogue, TheSameLockedDishDrawnTwiceStaysOneEntry) {
  dishes = {MakeDish("drink", DishSystem::JiuShui), MakeDish("locked")};
  Init();
  Own({"drink"});
  eng::Random::Seed(SeedWhereFirstValue([](float v) { return v <= kBranch; }, DGuest::kDrawsName));
  // The draw puts "locked" in the order and in the pool; the pool then yields both.
  DishOrder order = Dishes().GetDish(3);
  ASSERT_EQ(order.size(), 2u);
  // One portion comes from the locked-dish draw and one from the pool; with the drink that makes
  // three portions in two entries.
  EXPECT_EQ(order.Count(Dishes().Find("locked")), 2);
  EXPECT_EQ(order.Count(Dishes().Find("drink")), 1);
}

// The two owned dishes supply one portion each, and the two still lacking of four go to tea,
// giving 1 + 2 = 3. Rice is a staple but not owned, so it is passed over.
TEST_F(DishCatalogue, ShortOrdersAreToppedUpWithOwnedDrinksAndStaples) {
  dishes = {MakeDish("fish"), MakeDish("tea", DishSystem::JiuShui), MakeDish("rice", DishSystem::ZhuShi)};
  Init();
  Own({"fish", "tea"});
  ModelHooks::IsGuideWindowActive() = [] { return true; };  // no locked-dish draw during the tutorial
  DishOrder order = Dishes().GetDish(4);
  EXPECT_EQ(order.Count(Dishes().Find("fish")), 1);
  EXPECT_EQ(order.Count(Dishes().Find("tea")), 3);
  EXPECT_EQ(order.Count(Dishes().Find("rice")), 0);
}

TEST_F(DishCatalogue, WithNoOwnedDrinkOrStapleTheTopUpUsesOwnedDishes) {
  dishes = {MakeDish("fish"), MakeDish("tea", DishSystem::JiuShui)};
  Init();
  Own({"fish"});
  ModelHooks::IsGuideWindowActive() = [] { return true; };
  eng::LogCapture log;
  DishOrder order = Dishes().GetDish(3);
  // One regular pick plus two topped-up portions, merged into a single entry.
  EXPECT_EQ(order.Count(Dishes().Find("fish")), 3);
  EXPECT_EQ(order.size(), 1u);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no owned drink or staple"));
}

// Table order is kept among the owned and among the others: B and D, then A and C.
TEST_F(DishCatalogue, TheMenuListsOwnedDishesFirstWithinAGroup) {
  dishes = {MakeDish("A"), MakeDish("B"), MakeDish("C", DishSystem::JiuShui),
            MakeDish("D", DishSystem::JiuShui)};
  Init();
  Own({"B", "D"});
  EXPECT_EQ(Ids(Dishes().GetDishByDishSystem(DishSystem::All)),
            (std::vector<std::string>{"B", "D", "A", "C"}));
  EXPECT_EQ(Ids(Dishes().GetDishByDishSystem(DishSystem::JiuShui)), (std::vector<std::string>{"D", "C"}));
  EXPECT_TRUE(Dishes().GetDishByDishSystem(DishSystem::HuiCai).empty());
}

TEST_F(DishCatalogue, TheTutorialShopOffersItsDishFirstThenNewThenOwnedDishes) {
  for (const char* id : {"my_dzxlp", "n1", "n2", "o1", "o2", "o3", "o4", "o5"})
    dishes.push_back(MakeDish(id));
  Init();
  Own({"o1", "o2", "o3", "o4", "o5"});
  ModelHooks::IsGuideComplete() = [] { return false; };
  // Several seeds are tried because the order within the new and the owned dishes is random; the
  // expectations must hold regardless of it.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    eng::Random::Seed(seed);
    std::vector<std::string> offer = Dishes().GetRandomDish(6);
    ASSERT_EQ(offer.size(), 6u);
    EXPECT_EQ(offer[0], "my_dzxlp");
    EXPECT_EQ(std::set<std::string>(offer.begin(), offer.end()).size(), 6u) << "a dish offered twice";
    // The two new dishes come before any owned one.
    std::set<std::string> firstTwo(offer.begin() + 1, offer.begin() + 3);
    EXPECT_EQ(firstTwo, (std::set<std::string>{"n1", "n2"}));
  }
  // Once the tutorial is over, my_dzxlp loses its fixed first place but, being unowned, still
  // comes before the owned dishes. Hence the comparison as a set.
  ModelHooks::IsGuideComplete() = [] { return true; };
  std::vector<std::string> offer = Dishes().GetRandomDish(6);
  EXPECT_EQ(std::set<std::string>(offer.begin(), offer.begin() + 3),
            (std::set<std::string>{"my_dzxlp", "n1", "n2"}));
  EXPECT_EQ(Dishes().GetRandomDish(20).size(), 8u);  // never more than the table holds
}

TEST_F(DishCatalogue, TheRecipeShopRollsThroughTheCatalogue) {
  for (int i = 0; i < 8; ++i) dishes.push_back(MakeDish("d" + std::to_string(i)));
  Init();
  std::vector<std::string> offer = PlayerInfo::Inst().GetShop();
  ASSERT_EQ(offer.size(), 6u);
  for (const std::string& id : offer) EXPECT_NE(Dishes().Find(id), nullptr) << id;
}
