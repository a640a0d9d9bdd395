// The chef's hair-plucking game, played in the whole game: the chef figure in the kitchen
// opens it, hairs come out only when pulled their own way far enough, the gauge, the hint,
// the reward, and the chef's cycle after any close.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "engine/automation/AutomationScript.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/Random.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/Image.h"
#include "sidegames/pluck/PanelPluck.h"
#include "sidegames/pluck/PluckComponents.h"
#include "sidegames/pluck/PluckHair.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/ui/home/HomeFixture.h"

namespace {

// Opens the hair game from the kitchen and checks the pulling, gauge, hint, reward and the chef's
// return. StartWithChef has to run before TapChef, which needs the figure on screen and hands back
// the game's window. From there most tests work the hairs directly through Press, DragTo and
// Release, while others send scripts through the engine's own input. The chef hook is a static
// shared between tests, so the fixture clears it when it is made and again when it is destroyed.
class PluckGame : public test::HomeGame {
 protected:
  PluckGame() {
    RegisterPluckComponents();
    PanelPluck::OnChefEnd() = nullptr;
  }
  ~PluckGame() override { PanelPluck::OnChefEnd() = nullptr; }

  // Installs the hooks before the home scene starts, then sets the chef's timer to a full round so
  // that the figure appears without the long wait.
  void StartWithChef() {
    InstallPluckHooks();
    Start();
    chef = home->chefObj.Get();
    ASSERT_NE(chef, nullptr);
    // The figure's round comes up with the next frame.
    home->chefTimer = home->chefRound;
    Seconds(0.04);
    ASSERT_TRUE(chef->ActiveSelf());
  }
  // Taps the figure as a player does, through the kitchen's button.
  PanelPluck* TapChef() {
    std::string error;
    auto script = Script("tap PanelHome/Select\nwait 0.3\ntap PanelHome/chufang\nwait 1\ntap " + std::string(kChefPath) + "\nwait 0.2\n", error);
    EXPECT_EQ(error, "");
    // The result may be null when the tap opened nothing. A function with a return value cannot
    // use ASSERT, so each caller checks the pointer before using it.
    auto* w = UIManager::GetUI<PanelPluck>();
    EXPECT_NE(w, nullptr) << "the tap opened the game";
    return w;
  }
  // Parses a script and steps the game until it ends. A parse error, a script that does not finish
  // within the limit and a script that fails each leave their message in `error`. Success leaves
  // `error` untouched, so callers pass in an empty string. Only a parse error returns null.
  std::unique_ptr<eng::ScriptRunner> Script(const std::string& text, std::string& error) {
    std::vector<eng::ScriptCommand> commands;
    if (!eng::AutomationScript::Parse(text, "pluck-script", commands, error)) return nullptr;
    auto script = std::make_unique<eng::ScriptRunner>(*engine, std::move(commands), "pluck-script", false);
    if (!run->StepUntil([&] { return script->Finished(); }, 3000)) error = "the script did not finish";
    else if (script->ExitCode() != 0) error = script->Message();
    return script;
  }
  // Pulls a hair `units` along its own direction and lets it go.
  static void Pull(PluckHair* h, float units) {
    // Both drag points are measured from the root, not from each other: a pull of 31 goes to 15.5
    // and then to 31 units. Nothing is decided until the release.
    const eng::Vec2 from = h->initPos;
    h->Press(from);
    h->DragTo(from + h->outDir * (units / 2));
    h->DragTo(from + h->outDir * units);
    h->Release();
  }
  // Opens the game and re-places its hairs until exactly `n` are in play.
  void PlaceExactly(PanelPluck* w, int n) {
    // The number of hairs varies from one placement to the next, so it is drawn again until it
    // matches. The cap of 200 tries turns a count that never comes up into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 200 && w->showNum != n; ++i) w->PlaceHairs();
    ASSERT_EQ(w->showNum, n);
  }

  static constexpr const char* kChefPath = "GameScene/Rooms/kitchen/Scroll/Content/Chef";
  // Borrowed from the running scene; it is stale once the engine is reset, until StartWithChef
  // sets it again.
  eng::Node* chef = nullptr;
};

TEST_F(PluckGame, AHairComesOutOnlyWhenPulledItsOwnWayFarEnough) {
  StartWithChef();
  PanelPluck* w = TapChef();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(home->hasClickChef) << "the chef's countdown stops while the game is open";
  struct Case {
    const char* what;
    float along, across;  // units along the hair's direction and at right angles to it
    bool out;
    float distance;  // from the root after the drag, before release
  };
  // The limit of 30 is inclusive and counts only movement along the hair. In the slanted case the
  // finger travels 50 units (30 along, 40 across), yet the hair moves just 30.
  const Case cases[] = {
      {"29 units out snaps back", 29, 0, false, 29},
      {"30 units out comes out", 30, 0, true, 30},
      {"sideways does not move it", 0, 80, false, 0},
      {"pushed into the face stops at the root", -50, 0, false, 0},
      {"a slanted pull counts only its outward part", 30, 40, true, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A hair pulled out in one case is no longer in play, so every case begins with a fresh
    // placement.
    w->PlaceHairs();
    ASSERT_FALSE(w->showHairs.empty());
    for (PluckHair* h : w->showHairs) {
      SCOPED_TRACE(h->GetNode()->Name());
      // The hair's direction turned by a quarter: (x, y) becomes (-y, x), whose dot product with
      // the original is 0.
      const eng::Vec2 across{-h->outDir.y, h->outDir.x};
      h->Press(h->initPos);
      h->DragTo(h->initPos + h->outDir * c.along + across * c.across);
      EXPECT_NEAR(h->Distance(), c.distance, 0.01f);
      h->Release();
      EXPECT_EQ(h->hasComplete, c.out);
      if (!c.out) {
        EXPECT_NEAR(h->Distance(), 0, 1e-4f) << "back at its root";
      }
      break;  // one hair per case; the next case re-places them
    }
  }
}

TEST_F(PluckGame, EachHairLeansTheWayItsRotationSays) {
  StartWithChef();
  PanelPluck* w = TapChef();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->hairs.size(), 9u);
  for (PluckHair* h : w->hairs) {
    SCOPED_TRACE(h->GetNode()->Name());
    // The rotation is in degrees and turns anticlockwise from straight up, so the direction is
    // (-sin a, cos a): 0 gives (0, 1), up, and 90 gives (-1, 0), left.
    const double a = h->GetNode()->LocalRotation() * std::numbers::pi / 180.0;
    EXPECT_NEAR(h->outDir.x, -std::sin(a), 1e-5);
    EXPECT_NEAR(h->outDir.y, std::cos(a), 1e-5);
    EXPECT_NEAR(h->outDir.Length(), 1.0f, 1e-5f);
  }
  // The layout's hairs do not all point one way.
  EXPECT_LT(w->hairs.front()->outDir.x * w->hairs[4]->outDir.x, 0);
}

// Every hair of the layout, pulled out, and its hint lie on the card, clear of the hint line and
// the gauge (the side hairs' hints once stood past the card's edge, cut off by the screen's);
// the title, the hint line, the face and the gauge fill the card with no empty band.
TEST_F(PluckGame, TheCardHoldsEveryHairAndItsHintWithNoEmptyBand) {
  StartWithChef();
  PanelPluck* w = TapChef();
  ASSERT_NE(w, nullptr);
  const eng::Rect card = w->GetObject("Panel")->WorldRect();
  // Touching the card's edge still counts as inside.
  auto inside = [&card](const eng::Rect& r) {
    return r.x >= card.x && r.y >= card.y && r.x + r.width <= card.x + card.width &&
           r.y + r.height <= card.y + card.height;
  };
  ASSERT_EQ(w->hairs.size(), 9u);
  for (PluckHair* h : w->hairs) {
    SCOPED_TRACE(h->GetNode()->Name());
    ASSERT_NE(h->tip, nullptr);
    EXPECT_TRUE(inside(h->tip->WorldRect())) << "the hint on the card";
    const eng::Vec2 root = h->GetNode()->AnchoredPosition();
    // Moves the hair by hand to the full pull distance, without a press or release, so it stays in
    // play and no gauge step or reward is set off.
    h->GetNode()->SetAnchoredPosition(root + h->outDir * h->outDis);
    const eng::Rect pulled = h->GetNode()->WorldRect();
    EXPECT_TRUE(inside(pulled)) << "the hair, pulled out, on the card";
    for (const char* other : {"Hint", "Gauge"}) {
      const eng::Rect o = w->GetObject(other)->WorldRect();
      // Two rectangles overlap when each begins before the other ends on both axes. The
      // comparisons are strict, so edges that merely touch are accepted.
      EXPECT_FALSE(pulled.x < o.x + o.width && o.x < pulled.x + pulled.width && pulled.y < o.y + o.height &&
                   o.y < pulled.y + pulled.height)
          << "the hair, pulled out, clear of the " << other;
    }
    // Put back at its root, so that the card check after the loop sees the layout as it was.
    h->GetNode()->SetAnchoredPosition(root);
  }
  test::ExpectTheCardFitsWhatShows(w, {"Panel"}, {"Title", "Hint", "Face", "Gauge"});
}

TEST_F(PluckGame, TheGaugeCountsWholePercentsAndTheLastHairPays) {
  // Percentages are cut, not rounded: 2 of 3 is 66.7 and shows 66, 8 of 9 is 88.9 and shows 88.
  // That way 100 appears only when the last hair is out.
  const struct {
    int pulled, total, percent;
  } table[] = {{0, 5, 0}, {1, 5, 20}, {2, 5, 40}, {3, 5, 60}, {4, 5, 80}, {5, 5, 100},
               {1, 3, 33}, {2, 3, 66}, {1, 9, 11}, {8, 9, 88}, {9, 9, 100}, {1, 7, 14}};
  for (const auto& c : table) EXPECT_EQ(PanelPluck::Percent(c.pulled, c.total), c.percent) << c.pulled << "/" << c.total;

  StartWithChef();
  PanelPluck* w = TapChef();
  ASSERT_NE(w, nullptr);
  // With five hairs each pull is worth exactly 20 percent, which the expected texts below rely on.
  PlaceExactly(w, 5);
  EXPECT_EQ(w->rate->GetText(), "0%");
  EXPECT_FLOAT_EQ(w->slider->FillAmount(), 0);
  // The reward's currency is drawn at random, so both balances are noted and the one that matches
  // the draw is compared later.
  const int64_t coins = PlayerInfo::Inst().Coin(), tickets = PlayerInfo::Inst().Money();
  const char* expected[] = {"20%", "40%", "60%", "80%", "100%"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(w->GetObject("PanelSuccess")->ActiveSelf()) << "no reward before the last hair";
    // One unit past the 30 needed. A hair that comes out leaves showHairs, so the front is a new
    // one each time round.
    Pull(w->showHairs.front(), 31);
    Seconds(0.3);  // the gauge moves over 0.2 s, then the text follows
    EXPECT_EQ(w->rate->GetText(), expected[i]);
    EXPECT_NEAR(w->slider->FillAmount(), (i + 1) / 5.0f, 1e-4f);
  }
  ASSERT_TRUE(w->GetObject("PanelSuccess")->ActiveSelf());
  EXPECT_TRUE(w->rewarded);
  const int64_t gained = w->reward.currency == Currency::Coin ? PlayerInfo::Inst().Coin() - coins
                                                                : PlayerInfo::Inst().Money() - tickets;
  EXPECT_EQ(gained, w->reward.amount) << "paid once, at once";
  EXPECT_GT(w->reward.amount, 0);
  EXPECT_EQ(w->GetText("RewardNum")->GetText(), "x" + std::to_string(w->reward.amount));
  EXPECT_EQ(w->GetImage("RewardIcon")->Sprite(), w->reward.currency == Currency::Coin ? "coin" : "money1");
  test::ExpectTheCardFitsWhatShows(w, {"PanelSuccess"}, {"Chef", "Glow", "RewardNum", "SuccessText"});
}

TEST(PluckReward, HalfCoinsByLevelHalfOneOrTwoTickets) {
  for (int level : {0, 3, 9}) {
    SCOPED_TRACE(level);
    eng::Random::Seed(77 + static_cast<uint64_t>(level));
    // Count how often each amount was drawn, per currency; the number of keys is then the number
    // of different amounts.
    std::map<int64_t, int> coins, tickets;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
      const PanelPluck::Reward r = PanelPluck::DrawReward(level);
      (r.currency == Currency::Coin ? coins : tickets)[r.amount]++;
    }
    ASSERT_EQ(coins.size(), 1u);
    // The coin amount is fixed by the level: 500 at level 0, 2000 at level 3 and 5000 at level 9.
    EXPECT_EQ(coins.begin()->first, level * 500 + 500);
    // Over 20000 draws the share's standard deviation is about 0.0035, so a tolerance of 0.02
    // leaves ample room for chance.
    EXPECT_NEAR(coins.begin()->second / double(draws), 0.5, 0.02);
    // Checked before the lookups below, because indexing a map with a missing key would add that
    // key.
    ASSERT_EQ(tickets.size(), 2u) << "1 or 2 tickets, nothing else";
    EXPECT_NEAR(tickets[1] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(tickets[2] / double(draws), 0.25, 0.02);
  }
}

TEST_F(PluckGame, AHintComesAfterThreeQuietSecondsAndWaitsForTheNextTouch) {
  StartWithChef();
  PanelPluck* w = TapChef();
  ASSERT_NE(w, nullptr);
  w->PlaceHairs();
  // Counts over all the hairs of the layout, not only those in play, so a hint left on a hidden
  // hair's active parent would be noticed as well.
  auto shownTips = [&] {
    int n = 0;
    for (PluckHair* h : w->hairs) n += h->tip->ActiveInHierarchy() ? 1 : 0;
    return n;
  };
  // The checks at 2.8 and 3.2 seconds bracket the three-second wait, with 0.2 to spare on either
  // side for the length of a frame.
  Seconds(2.8);
  EXPECT_EQ(shownTips(), 0);
  Seconds(0.4);
  ASSERT_EQ(shownTips(), 1);
  ASSERT_NE(w->tip, nullptr);
  EXPECT_TRUE(w->tip->GetNode()->ActiveSelf()) << "the hint points at a hair still in play";
  // Long enough for three more waits, so a timer that kept adding hints would be caught.
  Seconds(10);
  EXPECT_EQ(shownTips(), 1) << "one hint until the next touch";
  PluckHair* h = w->showHairs.front();
  h->Press(h->initPos);
  EXPECT_EQ(shownTips(), 0) << "a finger down hides it";
  Seconds(5);
  EXPECT_EQ(shownTips(), 0) << "no hint while the finger is down";
  h->Release();
  // The quiet time starts at the release: the five seconds with the finger down do not count
  // towards it.
  Seconds(2.8);
  EXPECT_EQ(shownTips(), 0);
  Seconds(0.4);
  EXPECT_EQ(shownTips(), 1);
}

TEST_F(PluckGame, AnyCloseSendsTheChefAwayForAFullRound) {
  enum class Way { Finished, CloseButton };
  for (Way way : {Way::Finished, Way::CloseButton}) {
    SCOPED_TRACE(way == Way::Finished ? "after the reward" : "the close button, unfinished");
    StartWithChef();
    PanelPluck* w = TapChef();
    ASSERT_NE(w, nullptr);
    Seconds(6 * 60);
    EXPECT_TRUE(chef->ActiveSelf()) << "the figure waits while its game is open";
    std::string error;
    if (way == Way::Finished) {
      while (!w->showHairs.empty()) Pull(w->showHairs.front(), 40);
      // With every hair out the reward panel is showing, and tapping it is what closes the game
      // here.
      Script("wait 0.3\ntap PanelPluck/PanelSuccess\nwait 0.5\n", error);
    } else {
      Script("tap PanelPluck/Close\nwait 0.5\n", error);
    }
    EXPECT_EQ(error, "");
    EXPECT_FALSE(UIManager::UIIsOpen("PanelPluck"));
    EXPECT_FALSE(chef->ActiveSelf());
    EXPECT_FALSE(home->hasClickChef);
    // The two waits add up to 605 seconds, so together they bracket the ten-minute round: still
    // away at 595, back by 605.
    Seconds(595);
    EXPECT_FALSE(chef->ActiveSelf()) << "not back before ten minutes";
    Seconds(10);
    EXPECT_TRUE(chef->ActiveSelf()) << "back after a full round";
    // Tears the game down for the next pass: the runner goes before the engine it steps, then the
    // shared state is reset. The components are registered again here because the fixture's
    // constructor runs only once for both passes.
    run.reset();
    engine.reset();
    test::ResetHomeGame();
    RegisterPluckComponents();
  }
}

// A script drags a hair on screen as a player would: from its middle outwards, and sideways.
TEST_F(PluckGame, AScriptPullsAHairByDraggingItOnScreen) {
  StartWithChef();
  PanelPluck* w = TapChef();
  ASSERT_NE(w, nullptr);
  PlaceExactly(w, 5);
  PluckHair* h = w->showHairs.front();
  const std::string path = "PanelPluck/" + h->GetNode()->Name();
  // Canvas units have y down; the hair's direction has y up.
  auto point = [&](float along, float across) {
    const eng::Vec2 perp{-h->outDir.y, h->outDir.x};
    const eng::Vec2 d = h->outDir * along + perp * across;
    // Taken from where the hair is at the time of the call, so each drag is aimed from its present
    // middle.
    const eng::Vec2 at = eng::EventSystem::WorldToCanvas(h->GetNode()->WorldRect().Center());
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f,%.1f", at.x + d.x, at.y - d.y);
    return std::string(buf);
  };
  std::string error;
  // The sideways drag comes first and is four times the 30 units needed, so only its direction can
  // keep the hair in. The hair is back at its root for the second drag.
  Script("drag " + path + " " + point(0, 120) + " 0.4\nwait 0.2\n", error);
  EXPECT_EQ(error, "");
  EXPECT_FALSE(h->hasComplete) << "sideways";
  EXPECT_NEAR(h->Distance(), 0, 1e-3f);
  // The longer wait at the end lets the gauge finish its 0.2-second move before the text is read.
  Script("drag " + path + " " + point(120, 0) + " 0.4\nwait 0.4\n", error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(h->hasComplete) << "outwards";
  EXPECT_EQ(w->rate->GetText(), "20%");
}

}  // namespace
