// The balance targets that the shipped tables decide on their own: what a player who never
// watches a video can finish, and what the welcome-back reward is worth.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/content/ContentTables.h"

namespace content {
namespace {

// Task types as the task table stores them.
enum TaskKind {
  kUnlockDecoration = 0,
  kUnlockStaff = 1,
  kDecorationScore = 4,
  kOwnStaff = 6,
  kLevel = 7,
  kOwnDish = 8,
  kServiceScore = 10,
  kDishScore = 11,
};

class Balance : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    t = Tables::Load(GetParam());
    ASSERT_FALSE(t.restaurant.empty());
    ASSERT_FALSE(t.task.empty());
  }
  const Json* Staff(const std::string& id) const {
    for (const Json& s : t.staff)
      if (s.at("id") == id) return &s;
    return nullptr;
  }
  // Whether coins (or food tickets) buy the decoration and every one its unlock chain
  // needs by a restaurant level number.
  bool DecorationReachable(std::string id, int levelNumber) const {
    for (int guard = 0; id != "0" && guard < 64; ++guard) {
      const auto it = t.decoById.find(id);
      if (it == t.decoById.end()) return false;
      if (it->second.at("roomLevelUnlock").get<int>() > levelNumber) return false;
      id = it->second.at("unlock").get<std::string>();
    }
    return id == "0";
  }
  Tables t;
};

// The chain is linear: one task nobody can finish without a video stops every later one.
// Walks it in order with the level the chain itself has reached, and checks each task
// against what coins and food tickets can have by then (staff hired by coins only: video,
// visit and sign-in staff come when they come).
TEST_P(Balance, EveryTaskCanBeFinishedWithoutAVideo) {
  int coinStaff = 0;
  for (const Json& s : t.staff) coinStaff += s.at("getType") == 0;
  int dishes = 0;
  for (const Json& d : t.dish) {
    const std::string id = d.at("id");
    const bool start = std::find(kStartMenu.begin(), kStartMenu.end(), id) != kStartMenu.end();
    dishes += start || d.at("unlockPrice").get<int>() > 0;
  }
  const int levels = static_cast<int>(t.restaurant.size());
  int level = 1;
  for (const Json& task : t.task) {
    const int id = task.at("id");
    const int kind = task.at("type");
    const std::string target = task.at("target");
    SCOPED_TRACE("task " + std::to_string(id) + " (" + task.at("describe").get<std::string>() + ") at level " +
                 std::to_string(level));
    const Scores max = MaxScores(t, level);
    switch (kind) {
      case kUnlockStaff: {
        const Json* s = Staff(target);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->at("getType"), 0) << target << " is not hired with coins";
        break;
      }
      case kOwnStaff:
        EXPECT_LE(std::stoi(target), coinStaff);
        break;
      case kUnlockDecoration:
        EXPECT_TRUE(DecorationReachable(target, level)) << target;
        break;
      case kDecorationScore:
        EXPECT_LE(std::stoi(target), max.facility);
        break;
      case kServiceScore:
        EXPECT_LE(std::stoi(target), max.serve);
        break;
      case kDishScore:
        EXPECT_LE(std::stoi(target), max.food);
        break;
      case kOwnDish:
        EXPECT_LE(std::stoi(target), dishes);
        break;
      case kLevel: {
        const int next = std::stoi(target);
        ASSERT_LE(next, levels);
        ASSERT_EQ(next, level + 1) << "the chain skips a level";
        const Json& want = t.restaurant.at(next - 1);
        EXPECT_LE(want.at("facilityScore").get<int>(), max.facility);
        EXPECT_LE(want.at("serveScore").get<int>(), max.serve);
        EXPECT_LE(want.at("foodScore").get<int>(), max.food);
        level = next;
        break;
      }
      default:
        break;  // counts of serving, buying and upgrading: any player gets there
    }
  }
  EXPECT_EQ(level, levels) << "the chain stops before the top level";
}

INSTANTIATE_TEST_SUITE_P(Folders, Balance, ::testing::ValuesIn(PathTool::kFolders));

}  // namespace
}  // namespace content
