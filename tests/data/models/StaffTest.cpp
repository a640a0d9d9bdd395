/*
 * Covers staff members, the outfits they wear and the totals taken over the team. Level -1 means
 * not hired; from level 0 a member has a score and a work effect, and the outfit worn adds to the
 * score. Changing a member does not stand in for the team's counts, so role counts are refreshed
 * explicitly after a level change. The idle-reward test seeds the random source just before asking
 * for a reward.
 */
#include <gtest/gtest.h>

#include "data/models/Cloth.h"
#include "data/models/Staff.h"
#include "tests/data/models/ModelFixture.h"

// Two waiters share role 1 and the chef has role 4. One outfit belongs to "ghost", who has no
// staff row, and the table still loads.
class StaffCatalogue : public ModelTest {
 protected:
  StaffCatalogue() {
    staff = {MakeStaff("waiter1", 1), MakeStaff("waiter2", 1),
             MakeStaff("chef", 4, DecorationFunc::DownCookTime)};
    // Despite this field waiter2 starts in the default outfit, and the red one is not owned.
    staff[1].cloth = "cloth_waiter2_red";
    cloth = {{"cloth_waiter1", "waiter1", "c1", 0},
             {"cloth_waiter2", "waiter2", "c2", 0},
             {"cloth_waiter2_red", "waiter2", "c3", 7},
             {"cloth_chef", "chef", "c4", 2},
             {"cloth_nobody", "ghost", "c5", 1}};
  }
  Staff& Team() { return DataManager::GetModle<Staff>(); }
  StaffHindle& Member(const char* id) { return *Team().data.Find(id); }
};

TEST_F(StaffCatalogue, AFreshProfileHasNobodyHiredAndOwnsOnlyDefaultOutfits) {
  Init();
  for (const StaffHindle* s : Team().data) {
    EXPECT_EQ(s->Level(), -1);
    EXPECT_EQ(s->ClothId(), s->data.defaultCloth);
  }
  const Cloth& outfits = DataManager::GetModle<Cloth>();
  std::vector<std::string> owned;
  for (const ClothHindle* c : outfits.data)
    if (c->IsOwn()) owned.push_back(c->data.id);
  EXPECT_EQ(owned, (std::vector<std::string>{"cloth_waiter1", "cloth_waiter2", "cloth_chef"}));
  outfits.data.Find("cloth_waiter2_red")->SetIsOwn(true);
  // The key is "Cloth_" plus the outfit id, which here itself starts with "cloth_".
  EXPECT_TRUE(eng::Prefs::GetInt("Cloth_cloth_waiter2_red", 0) == 1);
  EXPECT_EQ(Team().totalScore, 0);
  EXPECT_EQ(Team().OwnStaffNum(), 0);
}

// At level 3 the price is 500 + 3 * 200 = 1100, the score 10 + 3 * 5 = 25 and the work 0.1 + 3 *
// 0.02 = 0.16. The "next" values use one level more, even at the top level 9, where NextScore()
// gives 10 + 10 * 5 = 60. The default outfit scores 0 and does not disturb the sums.
TEST_F(StaffCatalogue, PriceScoreAndWorkByLevel) {
  Init();
  StaffHindle& w = Member("waiter2");
  const struct {
    int level;
    int price, score, nextScore;
    float work, nextWork;
  } cases[] = {
      {-1, 300, 0, 10, 0.0f, 0.10f},   // not hired: hire price, nothing counted
      {0, 500, 10, 15, 0.10f, 0.12f},  // level 0 costs the upgrade base
      {3, 1100, 25, 30, 0.16f, 0.18f},
      {9, 2300, 55, 60, 0.28f, 0.30f},
  };
  for (const auto& c : cases) {
    w.SetLevel(c.level);
    EXPECT_EQ(w.Price(), c.price) << "level " << c.level;
    EXPECT_EQ(w.Score(), c.score) << "level " << c.level;
    EXPECT_EQ(w.NextScore(), c.nextScore) << "level " << c.level;
    EXPECT_NEAR(w.Work(), c.work, 1e-6) << "level " << c.level;
    EXPECT_NEAR(w.NextWork(), c.nextWork, 1e-6) << "level " << c.level;
  }
  EXPECT_TRUE(w.IsMaxLevel());
  EXPECT_EQ(eng::Prefs::GetInt("Staff_Levelwaiter2", -5), 9);
}

TEST_F(StaffCatalogue, TheWornOutfitAddsToScoreButNotToNextScore) {
  Init();
  StaffHindle& w = Member("waiter2");
  w.SetLevel(2);
  w.SetClothId("cloth_waiter2_red");
  EXPECT_EQ(eng::Prefs::GetString("Staff_Clothwaiter2"), "cloth_waiter2_red");
  EXPECT_EQ(w.Score(), 10 + 2 * 5 + 7);
  // The next score leaves out the outfit's 7, so at 25 it is lower than the current 27.
  EXPECT_EQ(w.NextScore(), 10 + 3 * 5);
  // An outfit id without a row adds nothing, leaving 10 + 2 * 5.
  w.SetClothId("no_such_outfit");
  EXPECT_EQ(w.Score(), 20);
}

TEST_F(StaffCatalogue, StoredLevelsAndOutfitsCountAtStart) {
  eng::Prefs::SetInt("Staff_Levelchef", 1);
  eng::Prefs::SetInt("Staff_Levelwaiter1", 0);
  Init();
  EXPECT_EQ(Team().totalScore, (10 + 5 + 2) + 10);  // the registry counts after the outfits load
  EXPECT_EQ(Team().OwnStaffNum(), 2);
  // staffTypeTotalNum counts the table's members per role, staffTypeNum only those hired.
  EXPECT_EQ(Team().staffTypeTotalNum, (std::map<int, int>{{1, 2}, {4, 1}}));
  EXPECT_EQ(Team().staffTypeNum, (std::map<int, int>{{1, 1}, {4, 1}}));
  Member("waiter1").SetLevel(-1);
  Team().UpdateStffTypeNum();
  EXPECT_EQ(Team().staffTypeNum,
            (std::map<int, int>{{1, 0}, {4, 1}}));  // a role with nobody hired stays listed
}

TEST_F(StaffCatalogue, EffectTotalsLeaveOutStaffNotHired) {
  // Gives an unhired waiter the same effect as the chef, so wrongly counting him would show in the
  // sums.
  staff[0].func = DecorationFunc::DownCookTime;
  Init();
  EXPECT_FLOAT_EQ(Team().CountFunc(DecorationFunc::DownCookTime), 0.0f);
  Member("chef").SetLevel(2);
  EXPECT_NEAR(Team().CountFunc(DecorationFunc::DownCookTime), 0.14f, 1e-6);
  Member("waiter1").SetLevel(0);
  // The chef at level 2 gives 0.1 + 2 * 0.02 = 0.14, and the waiter at level 0 adds 0.1.
  EXPECT_NEAR(Team().CountFunc(DecorationFunc::DownCookTime), 0.24f, 1e-6);
  EXPECT_FLOAT_EQ(Team().CountFunc(DecorationFunc::UpServiceSpeed), 0.0f);
}

// The draw is compared with the rates added up in row order. For waiter1 the sums are 0.3 and 1.0,
// so a draw of 0.5 passes Coin and lands on Money.
TEST_F(StaffCatalogue, IdleRewardsFollowTheRunningRateSum) {
  staff[0].moyuAwards = {{Currency::Coin, 10, 0.3f}, {Currency::Money, 2, 0.7f}};
  staff[1].moyuAwards = {{Currency::Coin, 10, 0.3f}, {Currency::Money, 2, 0.5f}};
  Init();
  // The seeds keep the draw clear of the 0.3 boundary, where float rounding could tip the result.
  eng::Random::Seed(SeedWhereFirstValue([](float v) { return v > 0.31f && v < 0.99f; }));
  EXPECT_EQ(Member("waiter1").Award().awardType, Currency::Money);
  eng::Random::Seed(SeedWhereFirstValue([](float v) { return v < 0.29f; }));
  EXPECT_EQ(Member("waiter1").Award().awardType, Currency::Coin);
  // Rates summing to 0.8 and a draw above that: the first reward.
  eng::Random::Seed(SeedWhereFirstValue([](float v) { return v > 0.81f; }));
  EXPECT_EQ(Member("waiter2").Award().awardType, Currency::Coin);
}
