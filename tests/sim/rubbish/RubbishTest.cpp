// Rubbish spots and the coin burst: the sweep reward, the timed and tutorial spawns, the
// cleaner's choice, the player's sweep, and the burst's icons, panels and flight.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/core/Time.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/staff/BaseStaff.h"
#include "sim/staff/StaffMgr.h"
#include "sim/stats/SimStats.h"
#include "sim/tables/Table.h"
#include "tests/flows/kit/RestaurantKit.h"

namespace {

// Each test builds its own kit through Open rather than in SetUp, because the tutorial flag and
// the hired staff are options that go into the kit's constructor. Until Open has run, kit is null,
// so the other helpers must come after it.
class RubbishTest : public ::testing::Test {
 protected:
  void Open(bool guidePassed, std::vector<std::string> hire = {}) {
    KitOptions o;
    o.rubbishGuidePassed = guidePassed;
    o.hire = std::move(hire);
    kit = std::make_unique<RestaurantKit>(o);
  }
  // The huge interval puts the next guest far beyond any run in these tests, so that balance
  // checks see sweep coins and not the payments of guests.
  void StartQuiet() {
    kit->Start();
    kit->orders->guestInterval = 1e9f;
  }
  int Lying() { return kit->rubbish->RubbishCount(); }
  std::unique_ptr<RestaurantKit> kit;
};

TEST_F(RubbishTest, ASweptPiecePaysTenCoinsAndTenMorePerLevel) {
  Open(true);
  // Levels count from zero, so the reward is 10 * (level + 1): level 0 pays 10 and level 4 pays
  // 50. Both rounds use the same spot, which OnClean hid, so it has to be shown again, and the
  // balance is read afresh each time.
  for (const auto& [level, coins] : {std::pair{0, 10}, std::pair{4, 50}}) {
    DataManager::GetModle<Restaurant>().SetLevel(level);
    Rubbish* spot = kit->spots[0];
    spot->OnShow();
    const int64_t before = PlayerInfo::Inst().Coin();
    EXPECT_EQ(spot->OnClean(), coins);
    EXPECT_EQ(PlayerInfo::Inst().Coin(), before + coins);
    EXPECT_FALSE(spot->IsShow());
    EXPECT_FALSE(spot->GetNode()->ActiveSelf());
  }
}

TEST_F(RubbishTest, ASpotShowsOneOfThreePicturesWithItsOutline) {
  Open(true);
  Rubbish* spot = kit->spots[2];
  EXPECT_FALSE(spot->GetNode()->ActiveSelf());  // every spot starts hidden
  spot->OnShow();
  const std::string sprite = spot->icon->Sprite();
  // The length is checked first because the comparison below is by text order: "rubbish25" would
  // also lie between "rubbish1" and "rubbish3". With eight characters only the endings 1, 2 and 3
  // fit.
  ASSERT_EQ(sprite.size(), std::string("rubbish1").size());
  EXPECT_TRUE(sprite >= "rubbish1" && sprite <= "rubbish3") << sprite;
  EXPECT_EQ(spot->border->Sprite(), sprite + "_border");
  EXPECT_TRUE(spot->border->GetNode()->ActiveSelf());
  EXPECT_TRUE(spot->GetNode()->ActiveSelf());
}

TEST_F(RubbishTest, EveryTwoMinutesAPieceShowsWhereNoneLies) {
  Open(true);
  StartQuiet();
  // The two runs stop at 119.9 and 120.1, just either side of the two-minute mark, which leaves
  // room for frame steps.
  kit->Run(119.9);
  EXPECT_EQ(Lying(), 0);
  kit->Run(0.2);
  EXPECT_EQ(Lying(), 1);
  // One piece lies already, so five more calls reach six only if each picks a free spot. The call
  // after that finds none, and the counter stays at 6 because it counts pieces shown and not
  // attempts.
  for (int i = 0; i < 5; ++i) kit->rubbish->SpawnRubbish();
  EXPECT_EQ(Lying(), 6);
  kit->rubbish->SpawnRubbish();  // every spot lies: nothing more
  EXPECT_EQ(Lying(), 6);
  EXPECT_EQ(SimStats::Inst().rubbishSpawned, 6);
}

TEST_F(RubbishTest, BeforeTheTutorialOnlyItsSpotShowsAndCleanersLeaveIt) {
  Open(false, {"fwy_qj1"});
  StartQuiet();
  // The runs end at 120.1 and 240.1, so two spawns fall due. The second must not pick another
  // spot, which would make the count 2.
  kit->Run(120.1);
  EXPECT_TRUE(kit->spots[5]->IsShow());
  EXPECT_EQ(Lying(), 1);
  kit->Run(120);
  EXPECT_EQ(Lying(), 1);  // the same spot again
  // A piece does lie here, yet the cleaner's query gives null until the tutorial is passed; that
  // is why the hired cleaner stays idle.
  EXPECT_EQ(kit->rubbish->GetRubbish(), nullptr);
  EXPECT_EQ(kit->figures.at("fwy_qj1")->state, BaseStaff::State::Idle);
  EXPECT_TRUE(kit->spots[5]->IsShow());
}

TEST_F(RubbishTest, ACleanerTakesAPieceSweepsItAndGoesHome) {
  Open(true, {"fwy_qj1"});
  StartQuiet();
  Rubbish* spot = kit->spots[1];
  spot->OnShow();
  BaseStaff* cleaner = kit->figures.at("fwy_qj1");
  // One frame is enough for an idle cleaner to claim the piece. The claim sets isSelect and hides
  // the outline, while the spot itself stays shown until it is swept.
  kit->Frames(1);
  EXPECT_EQ(cleaner->state, BaseStaff::State::Walk);
  EXPECT_TRUE(spot->isSelect);
  EXPECT_FALSE(spot->border->GetNode()->ActiveSelf());
  // The player's tap on a taken piece only tells them a cleaner is on the way.
  spot->GetComponent<eng::Button>()->Click();
  EXPECT_TRUE(spot->IsShow());
  const int64_t coins = PlayerInfo::Inst().Coin();
  ASSERT_TRUE(kit->RunUntil([&] { return !spot->IsShow(); }, 60));
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + Rubbish::SweepReward());
  EXPECT_EQ(SimStats::Inst().rubbishSwept, 1);
  // The piece vanishes before the cleaner is free again, so the way home needs a wait of its own.
  ASSERT_TRUE(kit->RunUntil([&] { return cleaner->state == BaseStaff::State::Idle; }, 60));
}

TEST_F(RubbishTest, TwoCleanersSentToOnePieceAreBothPaidForOnePieceSwept) {
  Open(true, {"fwy_qj1", "fwy_qj2"});
  StartQuiet();
  Rubbish* spot = kit->spots[3];
  spot->OnShow();
  BaseStaff* first = kit->figures.at("fwy_qj1");
  BaseStaff* second = kit->figures.at("fwy_qj2");
  kit->Frames(2);
  ASSERT_EQ(first->state, BaseStaff::State::Walk);
  ASSERT_EQ(second->state, BaseStaff::State::Walk);  // the only piece, taken or not
  const int64_t coins = PlayerInfo::Inst().Coin();
  // Waits for both cleaners rather than for the spot to hide, since a hidden spot would not prove
  // that the second one has been paid. With a reward of 10 the balance rises by 20: one piece
  // swept, two payments.
  ASSERT_TRUE(kit->RunUntil(
      [&] { return first->state == BaseStaff::State::Idle && second->state == BaseStaff::State::Idle; },
      120));
  EXPECT_FALSE(spot->IsShow());
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + 2 * Rubbish::SweepReward());
  const SimStats& s = SimStats::Inst();
  EXPECT_EQ(s.rubbishSwept, 1);
  EXPECT_EQ(s.sweepsPaid, 2);
  EXPECT_EQ(s.sweepCoins, 2 * Rubbish::SweepReward());
}

TEST_F(RubbishTest, APlayerTapStopsCountingThePieceAtOnceAndPaysTwoSecondsLater) {
  Open(true);
  StartQuiet();
  kit->spots[0]->OnShow();
  kit->spots[1]->OnShow();
  kit->spots[2]->OnShow();
  // Three pieces take 0.15 of every bill's profit.
  const float account = DataManager::GetModle<Restaurant>().curLevel().account;
  // Each lying piece takes 0.05 off the bill's factor. With an account of 0.2, a bill of 1000
  // comes to (1 + 0.2 - 0.15) * 1000 = 1050.
  EXPECT_FLOAT_EQ(Table::BillAmount(account, Lying(), 1000, 0, false, false), (1 + account - 0.15f) * 1000);
  Rubbish* spot = kit->spots[0];
  const int64_t coins = PlayerInfo::Inst().Coin();
  spot->GetComponent<eng::Button>()->Click();
  // The count drops on the tap although the node stays active for the broom, so bills recover
  // before the sweep is paid.
  EXPECT_EQ(Lying(), 2);
  EXPECT_TRUE(spot->animator->ActiveSelf());  // the broom
  EXPECT_TRUE(spot->GetNode()->ActiveSelf());
  spot->GetComponent<eng::Button>()->Click();  // a second tap while sweeping does nothing
  kit->Run(1.9);
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);
  kit->Run(0.2);
  // The exact amount also shows that the second tap did not start another paid sweep.
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + Rubbish::SweepReward());
  EXPECT_FALSE(spot->GetNode()->ActiveSelf());
  EXPECT_FALSE(spot->animator->ActiveSelf());
  EXPECT_EQ(kit->coins->Running(), 1);  // the sweep's coins fly to the balance
}

TEST_F(RubbishTest, TheInspectorWalksToALyingPieceWhenThereIsOne) {
  Open(true);
  EXPECT_NE(kit->rubbish->GetCheckPoint(), nullptr);  // any spot while none lies
  kit->spots[4]->OnShow();
  // With no preference for lying pieces, a pick among the six spots could still hit this one by
  // luck; twenty equal answers in a row rule that out in practice.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(kit->rubbish->GetCheckPoint(), kit->spots[4]);
}

TEST(CoinBurst, IconsAreAFifthOfTheAmountBetweenOneAndThirty) {
  struct Case {
    int count, icons;
  };
  // 7 / 5 gives 1 in whole numbers, 0 is raised to the minimum of 1, and 1000 / 5 = 200 is cut to
  // 30.
  for (const Case c : {Case{0, 1}, Case{7, 1}, Case{10, 2}, Case{100, 20}, Case{1000, 30}})
    EXPECT_EQ(CoinCollect::IconCount(c.count), c.icons) << c.count;
}

class CoinBurstTest : public RubbishTest {
 protected:
  // Fixes the burst's timings so that the tests can compare against plain numbers, and adds the
  // two plus panels. They start hidden, so a panel found active later must have been opened by a
  // burst.
  CoinBurstTest() {
    Open(true);
    kit->coins->timeToBoom = 0.3f;
    kit->coins->timeToStop = 0.5f;
    kit->coins->timeToCollect = 0.6f;
    eng::Node* panel = kit->coins->GetNode()->CreateChild("FoodPanel");
    kit->coins->foodPanel = panel;
    kit->coins->foodNum = panel->AddComponent<eng::Text>();
    panel->SetActive(false);
    eng::Node* coinPanel = kit->coins->GetNode()->CreateChild("CoinPanel");
    kit->coins->coinPanel = coinPanel;
    kit->coins->coinNum = coinPanel->AddComponent<eng::Text>();
    coinPanel->SetActive(false);
  }
  // Null both before a burst has made its icons and after it has ended. Fetch the node again after
  // running the kit instead of holding on to the pointer.
  eng::Node* Burst() { return kit->coins->GetNode()->FindChild("parent"); }
};

TEST_F(CoinBurstTest, CoinsScatterPauseAndFlyToTheBalance) {
  int done = 0;
  const double start = eng::Time::GameTime();
  double finished = 0;
  kit->coins->BoombToCollect(100, Currency::Coin, [&] {
    ++done;
    finished = eng::Time::GameTime();
  });
  eng::Node* burst = Burst();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->ChildCount(), 20u);
  EXPECT_FALSE(kit->coins->coinPanel->ActiveSelf());  // no +N for coins here
  const eng::Vec2 from = kit->coins->icons[0]->GetNode()->WorldPosition().XY();
  // At 0.35 the scatter of 0.3 is over and the pause of 0.5 has begun, so the icons stand at their
  // widest.
  kit->Run(0.35);
  float spread = 0;
  for (size_t i = 0; i < burst->ChildCount(); ++i) {
    const float d = eng::Vec2::Distance(burst->Child(i)->WorldPosition().XY(), from);
    EXPECT_LE(d, kit->coins->range + 0.01f);
    spread = std::max(spread, d);
  }
  // Icons that never left the start would pass the range check above; this one catches them.
  EXPECT_GT(spread, 0.0f);
  ASSERT_TRUE(kit->RunUntil([&] { return done > 0; }, 5));
  // Scatter, pause, the longest flight, one frame more.
  EXPECT_GE(finished - start, 0.3 + 0.5 + 0.45);
  // Flights may differ by 0.15 either side of timeToCollect, hence 0.45 and 0.75. The whole burst
  // must take between 1.25 and 1.65, the last 0.1 being slack for frames.
  EXPECT_LE(finished - start, 0.3 + 0.5 + 0.75 + 0.1);
  kit->Frames(1);
  EXPECT_EQ(Burst(), nullptr);
  EXPECT_EQ(kit->coins->Running(), 0);
}

TEST_F(CoinBurstTest, IconsLandOnTheirBalanceDisplay) {
  eng::Node* display = kit->engine.GetScene().CreateNode("TicketDisplay");
  display->SetAnchoredPosition({300, 700});
  kit->coins->SetTarget(Currency::Money, display);
  kit->coins->BoombToCollect(50, Currency::Money, nullptr);
  // Where the icons stood on the burst's last frame.
  std::vector<eng::Vec2> last;
  bool began = false;
  // The positions are overwritten on every frame while the burst exists, and the wait ends once it
  // is gone, leaving those of the last frame. Without began, the frames before the icons appear
  // would end the wait at once with an empty list.
  ASSERT_TRUE(kit->RunUntil(
      [&] {
        eng::Node* burst = Burst();
        if (!burst) return began;
        began = true;
        last.clear();
        for (size_t i = 0; i < burst->ChildCount(); ++i)
          last.push_back(burst->Child(i)->WorldPosition().XY());
        return false;
      },
      5));
  ASSERT_EQ(last.size(), 10u);
  for (const eng::Vec2& p : last) EXPECT_LT(eng::Vec2::Distance(p, {300, 700}), 0.5f);
}

TEST_F(CoinBurstTest, TicketsShowTheirPlusPanelForASecondThenFlyWithoutAPause) {
  int done = 0;
  const double start = eng::Time::GameTime();
  double finished = 0;
  kit->coins->BoombToCollect(3, Currency::Money, [&] {
    ++done;
    finished = eng::Time::GameTime();
  });
  EXPECT_TRUE(kit->coins->foodPanel->ActiveSelf());
  EXPECT_EQ(kit->coins->foodNum->GetText(), "+3");
  EXPECT_EQ(Burst(), nullptr);  // the icons come after the panel
  kit->Run(0.9);
  EXPECT_TRUE(kit->coins->foodPanel->ActiveSelf());
  kit->Run(0.2);
  EXPECT_FALSE(kit->coins->foodPanel->ActiveSelf());
  ASSERT_NE(Burst(), nullptr);
  EXPECT_EQ(Burst()->ChildCount(), 1u);
  ASSERT_TRUE(kit->RunUntil([&] { return done > 0; }, 5));
  // The limit is 2.15. A pause of 0.5 would bring even the shortest flight to 1.0 + 0.3 + 0.5 +
  // 0.45 = 2.25, so a burst that paused would fail here.
  EXPECT_LE(finished - start, 1.0 + 0.3 + 0.75 + 0.1);  // no pause before the flight
}

TEST_F(CoinBurstTest, BurstsRunSideBySideAndCoinsCanShowTheirPanel) {
  kit->coins->BoombToCollectCoin(40, Currency::Coin, nullptr);
  EXPECT_TRUE(kit->coins->coinPanel->ActiveSelf());
  EXPECT_EQ(kit->coins->coinNum->GetText(), "+40");
  kit->coins->BoombToCollect(40, Currency::Coin, nullptr);
  // Both bursts count as running from the moment of the call, including the one that is still
  // showing its panel.
  EXPECT_EQ(kit->coins->Running(), 2);
  kit->Run(5);
  EXPECT_EQ(kit->coins->Running(), 0);
  EXPECT_EQ(Burst(), nullptr);
}

}  // namespace
