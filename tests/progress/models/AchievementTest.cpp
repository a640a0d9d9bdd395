/*
 * Checks how achievements gain progress, how a tab orders its rows and how a score picks its
 * selection band. Tests that need rows of their own fill the fixture's lists before Load, then
 * drive the models through UpdateProgress, CoinDeal and SetIsGet and read the result through
 * Goals(). Restart rebuilds models and profile on the same store, so a value that is still right
 * afterwards must have been saved.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/store/Prefs.h"
#include "tests/progress/models/ProgressFixture.h"

using Kind = D_Achievement::AchievementType;

TEST_F(ProgressTest, CountedKindsAddOnePersistedAndTotalsAreReadFromTheGame) {
  Load();
  const Kind counted[] = {Kind::Service,     Kind::UpgradeStaff, Kind::UnlockDecoration,
                          Kind::UnlockDish,  Kind::UpgradeDish,  Kind::ADsNum};
  for (Kind k : counted) {
    // Two events each, so the 2 expected after the restart shows that the counts add up and are
    // stored.
    D_Achievement::UpdateProgress(k);
    D_Achievement::UpdateProgress(k);
  }
  // Totals are not counters: an event of their kind changes nothing.
  D_Achievement::UpdateProgress(Kind::UnlockStaff);
  D_Achievement::UpdateProgress(Kind::StaffNum);
  EXPECT_EQ(Goals().GetCurrentNumber(Kind::UnlockStaff), 0);
  // Level 0 already counts as hired, so the total rises with no event sent.
  DataManager::GetModle<Staff>().data.Find("waiter1")->SetLevel(0);
  EXPECT_EQ(Goals().GetCurrentNumber(Kind::UnlockStaff), 1);
  eng::Prefs::SetInt("loginTDayime", 4);
  EXPECT_EQ(Goals().GetCurrentNumber(Kind::LoginNum), 4);
  // A kind outside the enumeration reads as 0.
  EXPECT_EQ(Goals().GetCurrentNumber(static_cast<Kind>(99)), 0);

  Restart();
  for (Kind k : counted) EXPECT_EQ(Goals().GetCurrentNumber(k), 2) << "kind " << static_cast<int>(k);
}

TEST_F(ProgressTest, CoinsCreditedCountAsSixtyFourBitTextAndSurviveARestart) {
  Load();
  PlayerInfo& player = PlayerInfo::Inst();
  // Each credit fits in 32 bits but their sum of 4,000,000,000 does not, so a narrower counter
  // would show here.
  player.CoinDeal(2'000'000'000, Currency::Coin);
  player.CoinDeal(2'000'000'000, Currency::Coin);
  player.CoinDeal(5, Currency::Money);   // food tickets are not coins earned
  player.CoinDeal(-100, Currency::Coin);  // spending is not earning
  const int64_t earned = 4'000'000'000;
  EXPECT_EQ(Goals().GetCurrentNumber(Kind::GetCoin), earned);
  EXPECT_EQ(eng::Prefs::GetString("CoinNumberIndex"), "4000000000");
  Restart();
  EXPECT_EQ(Goals().GetCurrentNumber(Kind::GetCoin), earned);
  // The profile is fetched anew, because Restart has reset the one that player refers to.
  PlayerInfo::Inst().CoinDeal(1, Currency::Coin);
  EXPECT_EQ(Goals().GetCurrentNumber(Kind::GetCoin), earned + 1) << "the new profile is listened to";
}

TEST_F(ProgressTest, ATabShowsOneRowPerKindClaimableFirstAndAFinishedKindLastAsClaimed) {
  achievements = {
      MakeAchievement(1, AType::operate, Kind::Service, "1"),
      MakeAchievement(2, AType::operate, Kind::Service, "3"),
      MakeAchievement(3, AType::operate, Kind::UpgradeDish, "1"),
      MakeAchievement(4, AType::operate, Kind::UpgradeDish, "2"),
      MakeAchievement(5, AType::operate, Kind::UnlockDish, "5"),
      MakeAchievement(6, AType::promote, Kind::ADsNum, "1"),
  };
  Load();
  auto ids = [&](AType tab) {
    std::vector<int> out;
    for (const AchievementHindle* row : Goals().GetAchievementByAType(tab)) out.push_back(row->data.id);
    return out;
  };
  // With no progress each kind shows its first unclaimed row, in catalogue order: Service 1,
  // UpgradeDish 3, UnlockDish 5.
  EXPECT_EQ(ids(AType::operate), (std::vector<int>{1, 3, 5}));
  EXPECT_FALSE(Goals().IsShowRed());

  D_Achievement::UpdateProgress(Kind::UpgradeDish);
  EXPECT_EQ(ids(AType::operate), (std::vector<int>{3, 1, 5})) << "the claimable row comes first";
  EXPECT_TRUE(Goals().IsShowRed(AType::operate));
  EXPECT_FALSE(Goals().IsShowRed(AType::promote));

  // Claiming row 3 brings up row 4, whose target of 2 is met by the second upgrade. Once that is
  // claimed too, the kind has nothing left and its last row drops to the end.
  Goals().Find(3)->SetIsGet(true);
  D_Achievement::UpdateProgress(Kind::UpgradeDish);
  Goals().Find(4)->SetIsGet(true);
  EXPECT_EQ(ids(AType::operate), (std::vector<int>{1, 5, 4})) << "all of a kind claimed: its last row, last";
  EXPECT_EQ(ids(AType::promote), (std::vector<int>{6}));
  EXPECT_FALSE(Goals().IsShowRed());

  Restart();
  EXPECT_TRUE(Goals().Find(4)->IsGet()) << "a claim is stored";
  EXPECT_EQ(eng::Prefs::GetInt("Achievement_IsGet4", 0), 1);
}

TEST_F(ProgressTest, TheScorePicksItsSelectionBandAndOutsideEveryBandTheLastOne) {
  Load();
  const D_Selection& bands = DataManager::GetModle<D_Selection>();
  const struct {
    int score;
    // The fixture's bands are 50 wide and exclude their upper end: 49 is in band 1, 50 in band 2.
    // 200 and -5 lie in no band and get id 4.
    int id;
  } cases[] = {{10, 1}, {0, 1}, {49, 1}, {50, 2}, {199, 4}, {200, 4}, {100000, 4}, {-5, 4}};
  for (const auto& c : cases) EXPECT_EQ(bands.GetSelectionData(c.score)->id, c.id) << "score " << c.score;
}
