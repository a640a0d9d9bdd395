/*
 * Each fixture test fills the task table, calls Load, then moves the chain along and reads it back
 * through Chain(). Counted tasks are fed by CompleteTask events and share one counter, which a
 * claim sets back to zero; state tasks work out their progress from the staff, decoration, dish
 * and restaurant models. The last test does without the fixture.
 */
#include <gtest/gtest.h>

#include "data/models/Decoration.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "tests/progress/models/ProgressFixture.h"

using Type = D_Task::TaskType;

// A leading digit is not enough for a number: "2x" gives 1, not 2.
TEST_F(ProgressTest, TheGoalIsTheTargetNumberAndOneForIdsAndForTextThatIsNoNumber) {
  const struct {
    Type type;
    const char* target;
    int goal;
  } cases[] = {
      {Type::Service, "3", 3},
      {Type::DecorationScore, "205", 205},
      {Type::Service, "ten", 1},
      {Type::Level, "", 1},
      {Type::BuyDish, "2x", 1},
      {Type::UnlockStaff, "fwy_fw1", 1},
      // A numeric id must not become a goal of 12 owned decorations: the chain would stick.
      {Type::UnlockDecoration, "12", 1},
      {Type::UnlockStaff, "7", 1},
  };
  int id = 1;
  // Ids start at 1 while the loaded rows are indexed from 0, so case i is read back from data[i]
  // with id i + 1.
  for (const auto& c : cases) tasks.push_back(MakeTask(id++, c.type, c.target));
  Load();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(Chain().data[i].target, cases[i].goal) << "target \"" << cases[i].target << "\"";
}

TEST_F(ProgressTest, OnlyTheCurrentTaskCountsItsOwnKindAndTheClaimStartsTheNextFromZero) {
  // Two Service tasks stand around an UpgradeDish one, so a service count carried over a claim
  // would show.
  tasks = {MakeTask(1, Type::Service, "2"), MakeTask(2, Type::UpgradeDish, "1"), MakeTask(3, Type::Service, "3")};
  Load();
  // Events of another kind, and uncounted kinds, leave the counter alone.
  D_Task::CompleteTask(Type::UpgradeDish);
  D_Task::CompleteTask(Type::BuyDish);
  D_Task::CompleteTask(Type::OwnDish);
  EXPECT_EQ(Chain().CompleteNum(), 0);
  D_Task::CompleteTask(Type::Service);
  EXPECT_FALSE(Chain().IsShowTask());
  D_Task::CompleteTask(Type::Service);
  // One service more than the goal of 2: the rate reads 3, so it is not capped, and the claim
  // below must drop the surplus too.
  D_Task::CompleteTask(Type::Service);
  EXPECT_EQ(Chain().CurTask()->Rate(), 3);
  EXPECT_TRUE(Chain().IsShowTask());

  Chain().OnGetTaskAward();
  EXPECT_EQ(Chain().TaskIndex(), 1);
  EXPECT_EQ(Chain().CompleteNum(), 0) << "services made before do not count for the next task";
  // Buying a recipe is not upgrading a dish.
  D_Task::CompleteTask(Type::BuyDish);
  EXPECT_FALSE(Chain().IsShowTask());
  D_Task::CompleteTask(Type::UpgradeDish);
  EXPECT_TRUE(Chain().IsShowTask());

  // Index and counter survive a restart.
  Chain().OnGetTaskAward();
  // One service towards a goal of 3 gives a counter that differs from both zero and the goal, so a
  // lost or refilled counter would be seen after the restart.
  D_Task::CompleteTask(Type::Service);
  Restart();
  EXPECT_EQ(Chain().TaskIndex(), 2);
  EXPECT_EQ(Chain().CurTask()->Rate(), 1);
}

TEST_F(ProgressTest, StateTasksReadTheCataloguesAndAreCompleteAsSoonAsTheyHold) {
  tasks = {MakeTask(1, Type::UnlockStaff, "chef1"),   MakeTask(2, Type::UnlockDecoration, "lamp"),
           MakeTask(3, Type::Level, "2"),             MakeTask(4, Type::OwnStaff, "2"),
           MakeTask(5, Type::UnlockStaff, "nobody"),  MakeTask(6, Type::OwnDish, "1")};
  Load();
  // Takes the row's position, its id minus 1, and asks that row directly, so the chain need not
  // advance to it.
  auto complete = [&](int index) { return Chain().data[static_cast<size_t>(index)].IsComplete(); };
  EXPECT_FALSE(complete(0));
  DataManager::GetModle<Staff>().data.Find("chef1")->SetLevel(0);
  EXPECT_TRUE(complete(0)) << "hired at level 0";
  EXPECT_FALSE(complete(3));
  // Owned staff are counted, not their levels: chef1 at level 0 and waiter1 at level 3 make 2,
  // which meets the goal.
  DataManager::GetModle<Staff>().data.Find("waiter1")->SetLevel(3);
  EXPECT_TRUE(complete(3));

  EXPECT_FALSE(complete(1));
  DataManager::GetModle<Decoration>().data.Find("lamp")->SetIsOwn(true);
  EXPECT_TRUE(complete(1));

  EXPECT_EQ(Chain().data[2].Rate(), 1) << "the star level is the stored index + 1";
  // A stored index of 1 reads as star level 2, the goal of this row.
  DataManager::GetModle<Restaurant>().SetLevel(1);
  EXPECT_TRUE(complete(2));

  EXPECT_FALSE(complete(4)) << "an id with no row is never owned";
  DataManager::GetModle<Dish>().data.Find("d1")->SetLevel(0);
  DataManager::GetModle<Dish>().data.Find("d2")->SetLevel(-1);
  EXPECT_EQ(Chain().data[5].Rate(), DataManager::GetModle<Dish>().OwnDishNum());
}

TEST_F(ProgressTest, PastTheLastTaskThereIsNoTaskAndEventsOnlyRefreshTheDot) {
  tasks = {MakeTask(1, Type::Service, "1")};
  Load();
  int dots = 0;
  D_Task::Hooks().redPoint = [&] { ++dots; };
  D_Task::CompleteTask(Type::Service);
  Chain().OnGetTaskAward();
  EXPECT_FALSE(Chain().HasTask());
  EXPECT_EQ(Chain().CurTask(), nullptr);
  EXPECT_FALSE(Chain().IsShowTask());
  // This kind matches the finished row, yet with no current task the counter stays at 0.
  D_Task::CompleteTask(Type::Service);
  EXPECT_EQ(Chain().CompleteNum(), 0);
  EXPECT_EQ(dots, 2);
  // A stored index far out of the table (or below it) is no task either.
  Chain().SetTaskIndex(-3);
  EXPECT_FALSE(Chain().HasTask());
}

TEST_F(ProgressTest, ServicesReachTheChainAndTheAchievementsThroughTheRestaurantsHook) {
  tasks = {MakeTask(1, Type::Service, "5")};
  achievements = {MakeAchievement(1, AType::operate, AchievementType::Service, "5")};
  Load();
  // Neither progress call is made here directly; one hook call must reach both models, and two
  // calls stay below the goal of 5.
  ActorHooks::Inst().CompleteService();
  ActorHooks::Inst().CompleteService();
  EXPECT_EQ(Chain().CompleteNum(), 2);
  EXPECT_EQ(Goals().GetCurrentNumber(AchievementType::Service), 2);
}

TEST(TaskChainWithoutModel, CallsFromScreensAreSafeWhenTheChainIsNotLoaded) {
  // With no fixture to set up the models, those registered by earlier tests in the same process
  // must be dropped first.
  DataManager::ResetForTests();
  // Fetching a model that is not registered throws; these calls must not.
  EXPECT_NO_THROW(D_Task::CompleteTask(D_Task::TaskType::BuyDish));
  EXPECT_NO_THROW(D_Achievement::UpdateProgress(D_Achievement::AchievementType::UnlockDish));
}
