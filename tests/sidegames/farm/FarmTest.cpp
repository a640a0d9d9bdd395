/*
 * Runs the farm inside the whole game on a controlled clock, sowing plots directly or through
 * scripted taps and then checking plot states, icons, coins, food tickets and quick-sow charges. A
 * plot goes from empty to growing to one of three ripe outcomes, and a tap or a theft empties it
 * again. Ripening draws a random roll for pests, so tests that ripen a crop in play either accept
 * whichever outcome came or set up the ripening count that forces gold. Stored values that must be
 * there from the start are written before the game starts, and tests that play several games stop
 * each one before starting the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "framework/ui/UIManager.h"
#include "sidegames/farm/PanelFramHome.h"
#include "sidegames/farm/PanelSeedTime.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorHooks.h"
#include "tests/sidegames/farm/FarmFixture.h"

namespace {

using test::FarmGame;
using State = Land::State;

class Farming : public FarmGame {};

TEST_F(Farming, A600SecondCropSeedlingHalfGrownFromHalfTimeRipeAtZeroThenPaysItsAward) {
  ASSERT_NE(PlayFarm(), nullptr);
  ASSERT_EQ(farm().lands.size(), 6u);
  // A thief could empty the plot during the ten minutes of growing, so it is kept away.
  HoldTheThief();
  CropHindle& tomato = crop(3);
  ASSERT_EQ(tomato.data.ripeTime, 600);
  land(0).Seed(&tomato);
  EXPECT_EQ(land(0).state, State::Grow);
  EXPECT_EQ(IconOf(0), "crop_3_life_0");
  EXPECT_EQ(land(0).sliderTxt->GetText(), "10:00");
  // Half a second short of half time: 600 - 299.5 leaves 300.5 s, so the seedling icon must still
  // show.
  Seconds(299.5);
  EXPECT_EQ(IconOf(0), "crop_3_life_0") << "301 s left";
  // Now 300.5 s have passed. The label still reads 05:00, so a begun second counts as a whole one.
  Seconds(1.0);
  EXPECT_EQ(IconOf(0), "crop_3_life_1") << "300 s left: half-grown";
  EXPECT_EQ(land(0).sliderTxt->GetText(), "05:00");
  EXPECT_NEAR(land(0).sliderImg->FillAmount(), 0.5f, 0.01f);
  // Read before the crop ripens, because only the step of one matters and not the stored total.
  const int ripenedBefore = PlayerInfo::Inst().SeedTime();
  Seconds(300.0);
  EXPECT_TRUE(land(0).IsReap());
  EXPECT_EQ(IconOf(0), "crop_3_life_2");
  EXPECT_EQ(PlayerInfo::Inst().SeedTime(), ripenedBefore + 1) << "one step of the money tree";
  EXPECT_FALSE(land(0).sliderObj->ActiveSelf());
  // The roll may have brought pests instead, and IsReap is true for that outcome too, so the award
  // is checked only for a plain ripe crop. Gold can't come here, as this is the first ripening in
  // a fresh store.
  if (land(0).state == State::Reap) {
    const int64_t coins = Coins();
    land(0).OnReap();
    EXPECT_EQ(Coins(), coins + tomato.data.award);
    EXPECT_EQ(land(0).state, State::Seed);
    EXPECT_FALSE(land(0).HasCrop());
    land(0).OnReap();  // a second tap pays nothing
    EXPECT_EQ(Coins(), coins + tomato.data.award);
  }
}

TEST_F(Farming, ASkippedStretchOfTimeStillShowsTheStageOfTheTimeLeft) {
  ASSERT_NE(PlayFarm(), nullptr);
  land(1).Seed(&crop(3));
  Seconds(1);
  // The clock jumps without the frames in between, so no frame sees exactly 300 s left. After 401
  // s, 199 remain and the half-grown icon must come from that; the next jump passes 600 s.
  clock.clock.AdvanceSeconds(400);  // the game was held (a slow frame, the background)
  Seconds(0.1);
  EXPECT_EQ(IconOf(1), "crop_3_life_1");
  clock.clock.AdvanceSeconds(400);
  Seconds(0.1);
  EXPECT_TRUE(land(1).IsReap());
}

TEST_F(Farming, ACropThatNeedsNoTimeRipensAtOnceWithAFullBar) {
  ASSERT_NE(PlayFarm(), nullptr);
  // This changes the loaded table row itself, so it has to happen before the seed is sown.
  crop(0).data.ripeTime = 0;  // a table row with no growing time
  land(0).Seed(&crop(0));
  EXPECT_TRUE(land(0).IsReap());
  EXPECT_FLOAT_EQ(land(0).sliderImg->FillAmount(), 1.0f);
  EXPECT_EQ(IconOf(0), "crop_0_life_2");
  // The bar fills by the share of time already gone: 150 s left of 600 gives 1 - 0.25 = 0.75. A
  // growing time of 0 can't be divided by and counts as a full bar, whatever time is left.
  const struct {
    int64_t left;
    int ripeTime;
    float fill;
  } bars[] = {{0, 0, 1.0f}, {5, 0, 1.0f}, {600, 600, 0.0f}, {150, 600, 0.75f}, {0, 600, 1.0f}};
  for (const auto& b : bars) EXPECT_FLOAT_EQ(Land::Progress(b.left, b.ripeTime), b.fill) << b.left << "/" << b.ripeTime;
}

TEST_F(Farming, EveryEighthRipeningAfterTheFirstEightIsGoldAndPestsNeverComeDuringTheTutorial) {
  struct Case {
    int before, pestRoll;
    bool tutorial;
    State want;
  };
  // Gold needs a count of earlier ripenings that is a multiple of 8 but not 0, and it goes before
  // pests: 16 with roll 5 is gold. Otherwise roll 5 brings pests, unless the tutorial is running,
  // and rolls 1, 3 and 4 leave a plain crop.
  const Case cases[] = {
      {0, 1, false, State::Reap},  {7, 1, false, State::Reap},  {8, 1, false, State::Gold},  // the 9th
      {9, 1, false, State::Reap},  {15, 3, false, State::Reap}, {16, 5, false, State::Gold},  // the 17th
      {24, 1, false, State::Gold}, {8, 5, true, State::Gold},   {3, 5, false, State::Pest},
      {3, 5, true, State::Reap},   {0, 5, false, State::Pest},  {3, 4, false, State::Reap},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Land::RipeOutcome(c.before, c.pestRoll, c.tutorial), c.want)
        << c.before << " before, roll " << c.pestRoll << (c.tutorial ? ", tutorial" : "");

  // In the game: the ninth ripening pays 2^level food tickets on a tap.
  eng::Prefs::SetInt(Land::kSeedSixTime, 8);
  ASSERT_NE(PlayFarm(), nullptr);
  land(2).Seed(&crop(0));
  // Long enough for crop 0 to ripen, which also raises the stored count from 8 to 9.
  Seconds(61);
  ASSERT_EQ(land(2).state, State::Gold);
  EXPECT_EQ(eng::Prefs::GetInt(Land::kSeedSixTime, 0), 9);
  // The bean level is drawn at random from 1 to 5, so the icon and the payout are checked against
  // the level drawn.
  const int level = land(2).random;
  ASSERT_GE(level, 1);
  ASSERT_LE(level, 5);
  EXPECT_EQ(land(2).goldIcon->Sprite(), "icon_goldbean_" + std::to_string(level));
  // Read before both taps, so the check below covers them together: the plain reap must add
  // nothing and the gold tap exactly 2^level, for example 8 tickets at level 3.
  const int64_t tickets = PlayerInfo::Inst().Money();
  land(2).OnReap();  // the wrong tap for beans does nothing
  land(2).OnGold();
  EXPECT_EQ(PlayerInfo::Inst().Money(), tickets + (1 << level));
  EXPECT_EQ(land(2).state, State::Seed);
}

TEST_F(Farming, ARestartKeepsHowEachRipeningTurnedOutAndCountsItOnce) {
  ASSERT_NE(PlayFarm(), nullptr);
  land(0).Seed(&crop(0));
  land(1).Seed(&crop(3));
  Seconds(61);
  ASSERT_TRUE(land(0).IsReap());
  // Plain or pest depends on the roll, so the outcome is remembered and each restart has to bring
  // back the same one instead of rolling again.
  const State outcome = land(0).state;
  const int ripened = PlayerInfo::Inst().SeedTime();
  const int six = eng::Prefs::GetInt(Land::kSeedSixTime, 0);
  for (int restart = 0; restart < 4; ++restart) {
    // Each restart keeps the store and moves the clock on 30 s. After four of them about 181 s
    // have passed, so the 600 s crop in the second plot is still growing.
    ASSERT_NE(RestartFarm(30), nullptr);
    EXPECT_EQ(land(0).state, outcome) << "restart " << restart;
    EXPECT_EQ(PlayerInfo::Inst().SeedTime(), ripened) << "restart " << restart;
    EXPECT_EQ(eng::Prefs::GetInt(Land::kSeedSixTime, 0), six) << "restart " << restart;
    EXPECT_EQ(land(1).state, State::Grow);
  }
  // A crop that ripened while the game was closed ripens once, at the start.
  ASSERT_NE(RestartFarm(600), nullptr);
  // Which outcome the second plot got is open, so only its being ripe is checked, along with a
  // count raised by exactly one.
  EXPECT_TRUE(land(1).IsReap());
  EXPECT_EQ(PlayerInfo::Inst().SeedTime(), ripened + 1);
  EXPECT_EQ(IconOf(1), "crop_3_life_2");
}

TEST_F(Farming, ChargesComeBackOneAMinuteAndForTheTimeAwayUpToTwenty) {
  struct Case {
    int charges;
    double away;
    int want;
  };
  // Only whole minutes count: 5 min 30 s gives 5 charges, and 59 s gives none. Ten charges and 45
  // minutes would make 55, which is cut to 20.
  const Case cases[] = {{10, 45 * 60, 20}, {10, 5 * 60 + 30, 15}, {0, 20 * 60, 20}, {19, 59, 19}};
  for (const Case& c : cases) {
    ASSERT_NE(PlayFarm(), nullptr);
    PlayerInfo::Inst().SetResidueSeedTime(c.charges);
    ASSERT_NE(RestartFarm(c.away), nullptr);
    EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), c.want) << c.charges << " charges, " << c.away << " s away";
    // The next case starts a new game, so this one has to end first.
    Stop();
  }
  // In play: one a minute, never above 20.
  ASSERT_NE(PlayFarm(), nullptr);
  PlayerInfo::Inst().SetResidueSeedTime(18);
  auto* yard = static_cast<Backyard*>(RoomMgr::Inst->GetRoom(Room::Backyard));
  // The charges were set directly, so the test starts the countdown itself.
  yard->SeedTimeCountdown();
  Seconds(61);
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 19);
  // Three more minutes would make 22 charges; the count must stop at 20.
  Seconds(180);
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 20);
}

TEST_F(Farming, AChargeSowsTheFirstEmptyPlotAndNeverSpendsABoughtSeed) {
  ASSERT_NE(PlayFarm(), nullptr);
  PlayerInfo::Inst().SetResidueSeedTime(3);
  // Crop 0 has no bought seeds and the others have two each, so whichever crop the charge picks, a
  // seed wrongly spent would show in the counts below.
  for (int id = 0; id < 5; ++id) crop(id).SetSeedNum(id == 0 ? 0 : 2);
  // Fills the first plot, so the first empty one is the second. Seeding a plot directly takes no
  // bought seed either: crop 1 still has its two afterwards.
  land(0).Seed(&crop(1));
  EXPECT_EQ(farm().SowWithCharge(), Farm::QuickSow::Planted);
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 2);
  EXPECT_TRUE(land(1).HasCrop()) << "the first empty plot";
  EXPECT_FALSE(land(2).HasCrop());
  for (int id = 0; id < 5; ++id) EXPECT_EQ(crop(id).SeedNum(), id == 0 ? 0 : 2) << "crop " << id;

  // The charge's crop follows the odds 30/25/20/15/10 %.
  const struct {
    float u;
    int row;
  } odds[] = {{1.0f, 0}, {0.71f, 0}, {0.70f, 1}, {0.46f, 1}, {0.45f, 2}, {0.26f, 2},
              {0.25f, 3}, {0.11f, 3}, {0.10f, 4}, {0.0f, 4}};
  // The limits run down from 1 by each crop's share: 0.70, 0.45, 0.25 and 0.10. A value exactly on
  // a limit belongs to the next row, so 0.71 gives row 0 and 0.70 gives row 1.
  for (const auto& o : odds) EXPECT_EQ(Farm::FreeCropIndex(o.u), o.row) << o.u;
}

TEST_F(Farming, QuickSowWithEveryPlotBusyKeepsTheChargeAndWithNoneLeftOffersTheVideo) {
  ASSERT_NE(PlayFarm(), nullptr);
  ASSERT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"
                      "expect-active PanelFramHome/Time\n"),
            "");
  // Crop 3 needs 600 s, so no plot ripens or comes free while the script runs.
  for (int i = 0; i < 6; ++i) land(i).Seed(&crop(3));
  PlayerInfo::Inst().SetResidueSeedTime(5);
  EXPECT_EQ(RunScript("tap PanelFramHome/Time\nwait 0.3\n"), "");
  EXPECT_EQ(LastTip(), TextOfKey("m_phtcfirst"));
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 5);
  EXPECT_EQ(UIManager::GetUI<PanelSeedTime>(), nullptr);
  EXPECT_EQ(RunScript("expect-text PanelFramHome/Count 5/20\n"), "");

  land(5).OnSteal();  // one plot free again
  // With a plot free and no charges, the same button must open the video window and sow nothing.
  PlayerInfo::Inst().SetResidueSeedTime(0);
  EXPECT_EQ(RunScript("tap PanelFramHome/Time\nwait 0.5\nexpect-active PanelSeedTime/Get\n"), "");
  EXPECT_FALSE(land(5).HasCrop());
  EXPECT_EQ(RunScript("tap PanelSeedTime/Get\nwait 1\n"), "");
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 20);
  EXPECT_EQ(UIManager::GetUI<PanelSeedTime>(), nullptr);
  // The button's count and its dot have to follow the refill without the window being opened
  // again.
  EXPECT_EQ(RunScript("expect-text PanelFramHome/Count 20/20\nexpect-active PanelFramHome/TimeRed\n"), "");
}

TEST_F(Farming, AFailedOrSilentVideoLeavesTheChargesAsTheyWere) {
  for (DesktopAdMode mode : {DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    ASSERT_NE(PlayFarm(2, mode), nullptr);
    PlayerInfo::Inst().SetResidueSeedTime(0);
    UIManager::OpenUIWindow<PanelSeedTime>();
    // The wait leaves time for a video that never answers. The window must still show its cross
    // afterwards, so that the player can leave.
    EXPECT_EQ(RunScript("tap PanelSeedTime/Get\nwait 7\nexpect-active PanelSeedTime/Close\n"), "");
    EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), 0);
    EXPECT_EQ(RunScript("tap PanelSeedTime/Close\nwait 0.5\n"), "");
    EXPECT_EQ(UIManager::GetUI<PanelSeedTime>(), nullptr);
    Stop();
  }
}

TEST_F(Farming, APlayerPlantsWaitsAndReapsByTaps) {
  // Stored before the game starts, so that crop 0 begins with two seeds.
  eng::Prefs::SetInt("Seed_Num0", 2);
  ASSERT_NE(PlayFarm(), nullptr);
  const int64_t coins = Coins();
  // Plots count from 0 in code and from 1 in node names, so plot 3 is Land4; likewise SeedItem1 in
  // the chooser is crop 0.
  const std::string plot = LandPath(3);
  const std::string chooser = "GameScene/Rooms/Backyard/SeedPanel";
  EXPECT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"
                      "tap " + plot + "/Seed\nwait 0.5\n"
                      "expect-active " + chooser + "/SeedSelect\n"
                      "expect-text " + chooser + "/SeedSelect/Items/SeedItem1/Count/Num 2\n"
                      "tap " + chooser + "/SeedSelect/Items/SeedItem1\nwait 0.5\n"
                      "expect-active " + plot + "/Slider\n"
                      "wait 61\n"),
            "");
  // Unlike a direct call to Seed, planting through the chooser spends a bought seed.
  EXPECT_EQ(crop(0).SeedNum(), 1);
  ASSERT_TRUE(land(3).IsReap());
  // Both outcomes a first ripening can have are played to the end: a reaped crop pays its award, a
  // pest tap pays nothing, and either way the plot is empty again for the steps below.
  if (land(3).state == State::Reap) {
    EXPECT_EQ(RunScript("tap " + plot + "/Reap\nwait 2\n"), "");
    EXPECT_EQ(Coins(), coins + crop(0).data.award);
  } else if (land(3).state == State::Pest) {
    EXPECT_EQ(RunScript("tap " + plot + "/Pest\nwait 1\n"), "");
    EXPECT_EQ(Coins(), coins);
  }
  EXPECT_EQ(land(3).state, State::Seed);
  // The chooser covers the home screen; should the game switch rooms meanwhile (a task's Go),
  // it closes with the backyard. Cancelling sows and spends nothing.
  EXPECT_EQ(RunScript("tap " + plot + "/Seed\nwait 0.5\n"), "");
  ASSERT_TRUE(farm().seedPanel->ActiveSelf());
  RoomMgr::Inst->OpenRoom(Room::HouseIn);
  Seconds(1);
  EXPECT_FALSE(farm().seedPanel->ActiveSelf());
  EXPECT_EQ(land(3).state, State::Seed);
  EXPECT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"), "");
  EXPECT_EQ(RunScript("tap " + plot + "/Seed\nwait 0.5\ntap " + chooser + "/SeedSelect/Close\nwait 0.3\n"), "");
  EXPECT_EQ(land(3).state, State::Seed);
  // The one seed missing is from the first planting; opening the chooser twice more took none.
  EXPECT_EQ(crop(0).SeedNum(), 1);
}

// A seed with none left says where seeds come from, and sows nothing.
TEST_F(Farming, ASeedWithNoneLeftSaysWhereToBuySome) {
  ASSERT_NE(PlayFarm(), nullptr);
  // The tap below tests the refusal only if there really is no seed to sow.
  ASSERT_EQ(crop(0).SeedNum(), 0);
  const std::string plot = LandPath(3);
  const std::string chooser = "GameScene/Rooms/Backyard/SeedPanel";
  EXPECT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"
                      "tap " + plot + "/Seed\nwait 0.5\n"
                      "tap " + chooser + "/SeedSelect/Items/SeedItem1\nwait 0.3\n"),
            "");
  EXPECT_EQ(LastTip(), TextOfKey("ui_seed_none"));
  EXPECT_TRUE(farm().seedPanel->ActiveSelf()) << "the chooser stays open for another seed";
  EXPECT_EQ(crop(0).SeedNum(), 0);
}

TEST_F(Farming, BeforeTheFarmOpensAPlotTapOnlyExplains) {
  // Level index 0 is one below the level at which the farm opens.
  ASSERT_NE(PlayFarm(0), nullptr);
  // Quick sow neither plants: it says the same and keeps its charge.
  const int charges = PlayerInfo::Inst().ResidueSeedTime();
  // With no charges the button could refuse for that reason alone, so there must be some for the
  // lock to be what stops it.
  ASSERT_GT(charges, 0);
  EXPECT_EQ(RunScript("tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n"
                      "tap PanelFramHome/Time\nwait 0.3\n"),
            "");
  EXPECT_EQ(LastTip(), TextOfKey("ui_farm_locked"));
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(land(i).HasCrop()) << "plot " << i;
  EXPECT_EQ(PlayerInfo::Inst().ResidueSeedTime(), charges);
  EXPECT_EQ(UIManager::GetUI<PanelSeedTime>(), nullptr);
  ASSERT_NE(UIManager::GetUI<PanelFramHome>(), nullptr);
  EXPECT_FALSE(UIManager::GetUI<PanelFramHome>()->GetObject("TimeRed")->ActiveSelf()) << "no dot on a closed farm";

  EXPECT_EQ(RunScript("tap " + LandPath(0) + "/Seed\nwait 0.3\n"), "");
  EXPECT_FALSE(farm().seedPanel->ActiveSelf());
  EXPECT_EQ(land(0).state, State::Seed);
  EXPECT_EQ(LastTip(), TextOfKey("ui_farm_locked"));
  // The tip has to name the level the player needs: level index 1 is shown as 2.
  EXPECT_NE(LastTip().find("2"), std::string::npos);
}

}  // namespace
