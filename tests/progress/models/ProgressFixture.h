/*
 * Builds small catalogues in memory, writes them out as asset files and starts the models on them.
 * A test first changes the lists it cares about and then calls Load; changes made after that do
 * not reach the models. Chain() and Goals() give access to the loaded models, and Restart plays a
 * new launch on the same store.
 */
#pragma once
// The task chain and the achievements over small catalogues of their own: a scratch
// assets folder, a fresh memory store and a fresh profile per test.
#include <string>
#include <vector>

#include "progress/achievement/AchievementComponents.h"
#include "progress/achievement/D_Achievement.h"
#include "progress/achievement/D_Selection.h"
#include "progress/redpoint/RedPointMgr.h"
#include "progress/tasks/D_Task.h"
#include "progress/tasks/TaskComponents.h"
#include "sim/tables/ActorHooks.h"
#include "tests/data/models/ModelFixture.h"

inline TaskData MakeTask(int id, TaskType type, std::string target, int reward = 100) {
  TaskData t;
  t.id = id;
  t.describe = "task " + std::to_string(id);
  t.type = type;
  t.target = std::move(target);
  t.currencyNum = reward;
  return t;
}

inline AchievementData MakeAchievement(int id, AType tab, AchievementType kind, std::string target,
                                       int score = 10) {
  AchievementData a;
  a.id = id;
  a.describe = "achievement " + std::to_string(id);
  a.type = tab;
  a.achievementType = kind;
  a.target = std::move(target);
  // The reward grows with the id, so rows can be told apart by what they pay: id 3 pays 3000.
  a.currencyNum = 1000 * id;
  a.score = score;
  return a;
}

class ProgressTest : public ModelTest {
 protected:
  ProgressTest() {
    InstallTaskChain();
    InstallAchievements();
    staff = {MakeStaff("waiter1", 1), MakeStaff("chef1", 4, DecorationFunc::DownCookTime)};
    cloth = {{"cloth_waiter1", "waiter1", "c1", 0}, {"cloth_chef1", "chef1", "c2", 0}};
    dishes = {MakeDish("d1"), MakeDish("d2")};
    decorations = {MakeDecoration("mat", 100), MakeDecoration("lamp", 200)};
    // Four bands that touch: i = 2 gives id 3, scores 100 to 150, 3000 coins and ranks 200 to 300.
    // Higher scores get lower rank numbers, and equal entry limits leave 3000 as the only value.
    for (int i = 0; i < 4; ++i) {
      SelectionData s;
      s.id = i + 1;
      s.minScore = i * 50;
      s.maxScore = (i + 1) * 50;
      s.currencyNum = 1000 * (i + 1);
      s.minEntryNum = s.maxEntryNum = 3000;
      s.minRank = 100 * (4 - i);
      s.maxRank = 100 * (5 - i);
      selections.push_back(s);
    }
  }
  // These hooks are static and outlive the fixture, so they are cleared to keep one test's
  // callbacks out of the next.
  ~ProgressTest() override {
    D_Task::ResetHooksForTests();
    D_Achievement::RedPointHook() = nullptr;
    RedPointMgr::ResetForTests();
    ActorHooks::ResetForTests();
  }

  void Load() {
    // The files have to be written before Init, which reads them.
    assets.Write(LocalTask::Path(), tasks);
    assets.Write(LocalAchievement::Path(), achievements);
    assets.Write(LocalSelection::Path(), selections);
    Init();
  }
  // The game quits and starts again on the same store.
  void Restart() {
    // The store and the asset files are left alone, so Init can only recover what was saved.
    // References taken before this call must not be used after it.
    DataManager::ResetForTests();
    PlayerInfo::ResetForTests();
    DataManager::Init();
  }
  D_Task& Chain() { return DataManager::GetModle<D_Task>(); }
  D_Achievement& Goals() { return DataManager::GetModle<D_Achievement>(); }

  std::vector<TaskData> tasks;
  std::vector<AchievementData> achievements;
  std::vector<SelectionData> selections;
};
