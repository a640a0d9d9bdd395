// The maze ball in the running game: opened from the home's "Rope" and the door front, balls
// bought with coins, the ball dragged through the real maze (the whole route, by drag steps,
// as a player's finger would), walls taking balls, respawns, the revive, and the bands paid.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sidegames/maze/Ball.h"
#include "sidegames/maze/MazeLayout.h"
#include "sidegames/maze/PanelMaze.h"
#include "sim/rubbish/CoinCollect.h"
#include "tests/sidegames/kit/SideGameFixture.h"

namespace test {
namespace {

using Cell = MazeLayout::Cell;

class Maze : public SideGame {
 protected:
  PanelMaze* Open() {
    SideGameScene::Load(SideGameScene::kMaze);
    Seconds(0.1);
    return Window();
  }
  PanelMaze* Window() {
    eng::Node* n = engine->GetScene().Find("MazeScene/PanelMaze");
    return n ? n->GetComponent<PanelMaze>() : nullptr;
  }
  Ball& ball() { return *Window()->ball; }
  bool Shown(const char* name) { return Window()->GetObject(name)->ActiveInHierarchy(); }
  static const MazeLayout& layout() { return MazeLayout::Standard(); }

  // Drag steps that roll the ball from route cell `from` to route cell `to`, one cell each,
  // pressed in the middle of the maze (canvas units: y grows downwards).
  static std::string RouteDrags(size_t from, size_t to) {
    std::string s;
    for (size_t i = from + 1; i <= to; ++i) {
      const Cell a = layout().route[i - 1], b = layout().route[i];
      const int dx = (b.c - a.c) * 130, dy = (b.r - a.r) * 130;
      s += "drag 540,1000 " + std::to_string(540 + dx) + "," + std::to_string(1000 + dy) + " 0.2\n";
    }
    return s;
  }
  // A drag from the ball's cell into one of its walls.
  static std::string IntoAWall(Cell s) {
    for (auto d : {MazeLayout::North, MazeLayout::South, MazeLayout::West, MazeLayout::East})
      if (!layout().Open(s, d)) {
        const Cell b = MazeLayout::Step(s, d);
        return "drag 540,1000 " + std::to_string(540 + (b.c - s.c) * 100) + "," +
               std::to_string(1000 + (b.r - s.r) * 100) + " 0.2\n";
      }
    ADD_FAILURE() << "the start has no wall";
    return "";
  }
  size_t FirstRouteStar() const {
    for (size_t i = 1; i < layout().route.size(); ++i)
      for (const Cell& star : layout().stars)
        if (layout().route[i] == star) return i;
    return 0;
  }
};

TEST_F(Maze, BuyingTakesTenThousandABallAndTooFewCoinsKeepTheBuyPanel) {
  struct Case {
    int64_t coins;
    bool bought;
  };
  for (const Case c : {Case{20000, true}, Case{19999, false}}) {
    PlaySideGames(c.coins);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(RunScript("tap MazeScene/PanelMaze/panelBuy/Card/Plus\ntap MazeScene/PanelMaze/panelBuy/Card/Plus\n"
                        "tap MazeScene/PanelMaze/panelBuy/Card/Buy\nwait 0.2\n"),
              "");
    EXPECT_EQ(Window()->Num(), 2) << "at most two balls";
    if (!c.bought) {
      ExpectTheRowSitsInTheMiddle(Window(), "CoinIcon", "costText",
                                  Window()->GetObject("panelBuy")->Find("Card")->WorldRect());
    }
    EXPECT_EQ(Coins(), c.bought ? 0 : c.coins) << c.coins;
    EXPECT_EQ(Shown("panelBuy"), !c.bought);
    EXPECT_EQ(ball().BallNum(), c.bought ? 2 : 0);
    StopSideGames();
  }
}

// The maze can be played through: the ball rolls the whole route from the start to the goal
// under the finger without touching a wall; the goal ends the run with the side passages'
// stars skipped, and the band of the route's stars is paid.
TEST_F(Maze, AScriptRollsTheBallAlongTheWholeRouteToTheGoalAndCollects) {
  PlaySideGames(100000);
  eng::Prefs::SetInt(SideGameScene::kLevelNumber, 2);  // "Rope" opens the maze
  const int64_t tickets = PlayerInfo::Inst().Money();
  const std::string open =
      "tap PanelHome/Rope\nwait 0.5\ntap MazeScene/PanelMaze/panelBuy/Card/Buy\nwait 0.3\n";
  ASSERT_EQ(RunScript(open + RouteDrags(0, layout().route.size() - 1) + "wait 0.3\n", 600), "");
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(ball().BallNum(), 1) << "no wall was touched";
  EXPECT_EQ(ball().Score(), MazeLayout::kRouteStars * 40);
  EXPECT_TRUE(Shown("PanelSuccess")) << "the goal finishes the maze";
  EXPECT_FALSE(Shown("btns"));
  ASSERT_EQ(RunScript("tap MazeScene/PanelMaze/panelResult/Card/PanelSuccess\nwait 1.2\n"
                      "tap MazeScene/PanelMaze/panelResult/Card/btns/Result\nwait 0.3\nexpect-active PanelHome/Rope\n"),
            "");
  EXPECT_EQ(PlayerInfo::Inst().Money() - tickets, 3) << "280 lies in the band from 240";
  EXPECT_TRUE(RestaurantWindowsShown());
  EXPECT_EQ(eng::Prefs::GetInt(SideGameScene::kLevelNumber, 0), 1) << "Rope opens the darts next";
}

TEST_F(Maze, AWallTakesTheBallAfterAMomentAndTheNextBlinksBackAtTheLastSafePoint) {
  PlaySideGames();
  ASSERT_NE(Open(), nullptr);
  Window()->SetNum(2);
  Window()->Btn_Buy();
  // Past the first safe point after the start, then into a wall there.
  const size_t safe = 8;
  ASSERT_EQ(layout().safePoints.at(1), layout().route[safe]);
  ASSERT_EQ(RunScript(RouteDrags(0, safe + 1)), "");
  ASSERT_EQ(ball().BallNum(), 2);
  const Cell at = layout().route[safe + 1];
  int dx = 0, dy = 0;
  for (auto d : {MazeLayout::North, MazeLayout::South, MazeLayout::West, MazeLayout::East})
    if (!layout().Open(at, d) && dx == 0 && dy == 0) {
      const Cell b = MazeLayout::Step(at, d);
      dx = b.c - at.c;
      dy = b.r - at.r;
    }
  ASSERT_TRUE(dx != 0 || dy != 0);
  // The finger moves on towards the wall until the ball meets it.
  Press(540, 1000);
  for (int i = 1; i <= 8 && ball().isUpdate; ++i) MoveTo(540.0f + dx * 14.0f * i, 1000.0f + dy * 14.0f * i);
  Release(540, 1000);
  ASSERT_FALSE(ball().isUpdate) << "the wall stops play";
  EXPECT_TRUE(ball().hit->ActiveSelf()) << "the hit shows where the wall was touched";
  EXPECT_FALSE(ball().image->GetNode()->ActiveSelf());
  Seconds(0.3);
  EXPECT_EQ(ball().BallNum(), 2) << "the ball is taken 0.45 s after the hit";
  Seconds(0.25);
  EXPECT_EQ(ball().BallNum(), 1);
  EXPECT_TRUE(ball().Respawning());
  Seconds(0.1);
  const eng::Vec2 p = ball().MazePosition();
  const eng::Vec2 want = layout().Center(layout().route[safe]);
  EXPECT_NEAR(p.x, want.x, 0.5f);
  EXPECT_NEAR(p.y, want.y, 0.5f);
  bool blinked = false;
  for (int i = 0; i < 6; ++i) {
    blinked = blinked || !ball().image->GetNode()->ActiveSelf();
    Seconds(0.06);
  }
  EXPECT_TRUE(blinked);
  Seconds(0.2);
  EXPECT_FALSE(ball().Respawning());
  EXPECT_TRUE(ball().image->GetNode()->ActiveSelf());
  EXPECT_TRUE(ball().isUpdate) << "play goes on with the second ball";
}

TEST_F(Maze, TheReviveComesOnceTheLastBallEndsTheRunAndBandsPayOrNothingAtZero) {
  struct Case {
    bool toFirstStar;  // 40 points, else none
    DesktopAdMode mode;
    bool revive, upgrade;
    int64_t coins, tickets;  // gained
  };
  const Case cases[] = {
      {true, DesktopAdMode::Watch, false, false, 5000, 0},
      {true, DesktopAdMode::Watch, true, true, 0, 1},
      {true, DesktopAdMode::Fail, false, true, 5000, 0},  // the failed video leaves "Result" working
      {false, DesktopAdMode::Watch, false, false, 0, 0},  // a score of 0 pays nothing
  };
  for (const Case& c : cases) {
    PlaySideGames(10000, c.mode);
    ASSERT_NE(Open(), nullptr);
    Window()->Btn_Buy();
    if (c.toFirstStar) {
      ASSERT_EQ(RunScript(RouteDrags(0, FirstRouteStar())), "");
    }
    ASSERT_EQ(ball().Score(), c.toFirstStar ? 40 : 0);
    const Cell at = c.toFirstStar ? layout().route[FirstRouteStar()] : layout().start;
    ASSERT_EQ(RunScript(IntoAWall(at) + "wait 0.6\n"), "");
    ASSERT_TRUE(Shown("paneladBuy")) << "out of balls: the revive";
    if (c.revive) {
      Window()->Btn_AdBuy();
      Seconds(1);
      ASSERT_EQ(ball().BallNum(), 1);
      // Back at the last safe point passed: the start's, or the one on the way to the star.
      const Cell safe = c.toFirstStar && FirstRouteStar() > 8 ? layout().route[8] : layout().start;
      ASSERT_EQ(RunScript(IntoAWall(safe) + "wait 0.6\n"), "");
    } else {
      Window()->Btn_EndGame();
    }
    ASSERT_TRUE(Shown("panelResult")) << "no second revive";
    Seconds(1.1);
    EXPECT_EQ(Window()->GetObject("Upgrade")->ActiveSelf(), c.toFirstStar) << "no video for a score of 0";
    const int64_t tickets = PlayerInfo::Inst().Money();
    if (c.upgrade) {
      Window()->Btn_Upgrade();
      Seconds(0.8);
    }
    if (Window()) Window()->Btn_Result();
    Seconds(0.2);
    EXPECT_EQ(Window(), nullptr) << "the scene is gone";
    EXPECT_TRUE(RestaurantWindowsShown());
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(PlayerInfo::Inst().Money() - tickets, c.tickets);
    StopSideGames();
  }
}

// The result: a score of 0 pays nothing, said in the reward's place, with "End game" alone; a
// score below the top band offers the next band for a video; the top band stands alone.
TEST_F(Maze, TheResultShowsWhatItPaysWithItsButtonsInTheMiddle) {
  struct Case {
    int score;
    bool pays, upgrade;
  };
  const int top = MazeLayout::Standard().stars.size() * 40;
  for (const Case c : {Case{0, false, false}, Case{40, true, true}, Case{top, true, false}}) {
    PlaySideGames();
    ASSERT_NE(Open(), nullptr);
    Window()->OpenPanelResult(c.score, false);
    Seconds(1.2);
    SCOPED_TRACE(c.score);
    ExpectTheResultShowsWhatItPays(Window(), c.pays, c.upgrade);
    StopSideGames();
  }
}

// The cross over the maze leaves a run at any point: nothing is won, the balls not yet
// rolled are paid back (the one on the maze once it has moved is not), and the ball that
// came with the video pays nothing back.
TEST_F(Maze, TheCrossLeavesARunPayingBackTheBallsNotRolledAndWinningNothing) {
  struct Case {
    int balls;
    bool roll, revive;
    int64_t back;  // of 10,000 a ball
  };
  const Case cases[] = {
      {1, false, false, 10000}, {2, false, false, 20000}, {1, true, false, 0}, {2, true, false, 10000},
      {1, true, true, 0}};
  for (const Case& c : cases) {
    PlaySideGames(20000);
    ASSERT_NE(Open(), nullptr);
    Window()->SetNum(c.balls);
    Window()->Btn_Buy();
    ASSERT_EQ(Coins(), 20000 - 10000 * c.balls);
    if (c.roll) {
      ASSERT_EQ(RunScript(RouteDrags(0, FirstRouteStar())), "");
      ASSERT_EQ(ball().Score(), 40);
    }
    if (c.revive) {
      ASSERT_EQ(RunScript(IntoAWall(layout().route[FirstRouteStar()]) + "wait 0.6\n"), "");
      Window()->Btn_AdBuy();
      Seconds(1);
      ASSERT_EQ(ball().BallNum(), 1);
    }
    const int64_t coins = Coins(), tickets = PlayerInfo::Inst().Money();
    ASSERT_EQ(RunScript("tap MazeScene/PanelMaze/Top/Leave\nwait 0.3\nexpect-active PanelHome/Rope\n"), "");
    EXPECT_EQ(Window(), nullptr) << "the scene is gone";
    EXPECT_TRUE(RestaurantWindowsShown());
    EXPECT_EQ(Coins() - coins, c.back) << c.balls << " balls, rolled " << c.roll << ", revived " << c.revive;
    EXPECT_EQ(PlayerInfo::Inst().Money(), tickets) << "the stars win nothing";
    StopSideGames();
  }
}

// The videos by script: the first star (40, the lowest band: 5000 coins), the wall takes the
// only ball, "One more ball" brings it back at the last safe point, the wall takes it again and
// the result comes by itself; "Next tier" pays the next band's ticket and no coins.
TEST_F(Maze, AScriptTakesTheVideoBallAndTheVideoBand) {
  PlaySideGames(10000);
  eng::Prefs::SetInt(SideGameScene::kLevelNumber, 2);  // "Rope" opens the maze
  const size_t star = FirstRouteStar();
  const Cell safe = star > 8 ? layout().route[8] : layout().start;
  const std::string script =
      "tap PanelHome/Rope\nwait 0.5\ntap MazeScene/PanelMaze/panelBuy/Card/Buy\nwait 0.3\n" + RouteDrags(0, star) +
      "expect-text MazeScene/PanelMaze/Top/ScoreBox/score 40\n" + IntoAWall(layout().route[star]) +
      "wait 0.6\ntap MazeScene/PanelMaze/paneladBuy/Card/AdBuy\nwait 1\n"
      "expect-text MazeScene/PanelMaze/Top/LeftBox/ballNum 1/2\n" + IntoAWall(safe) +
      "wait 1.5\nexpect-active MazeScene/PanelMaze/panelResult/Card/btns/Upgrade\n"
      "tap MazeScene/PanelMaze/panelResult/Card/btns/Upgrade\nwait 1\nexpect-active PanelHome/Rope\n";
  const int64_t tickets = PlayerInfo::Inst().Money();
  ASSERT_EQ(RunScript(script, 300), "");
  EXPECT_EQ(Coins(), 0) << "the ticket band, no coins";
  EXPECT_EQ(PlayerInfo::Inst().Money() - tickets, 1);
}

// The maze stand on the door front, as a player reaches it: the home's area list, the door
// front scrolled to its right end, the stand tapped; a ball bought and left unrolled by the
// cross is paid back.
TEST_F(Maze, AScriptOpensItFromTheDoorFrontBuysAndLeavesByTheCross) {
  PlaySideGames(100000);
  ASSERT_EQ(RunScript("tap PanelHome/Select\nwait 0.3\ntap PanelHome/menkou\nwait 1.5\n"
                      "drag 1000,1100 200,1100 0.5\nwait 1\n"
                      "tap GameScene/Rooms/OutDoor/Scroll/Content/Maze\nwait 0.5\n"
                      "expect-active MazeScene/PanelMaze/panelBuy/Card/Buy\n"
                      "tap MazeScene/PanelMaze/panelBuy/Card/Buy\nwait 0.3\n"
                      "expect-text MazeScene/PanelMaze/Top/LeftBox/ballNum 1/2\n"
                      "tap MazeScene/PanelMaze/Top/Leave\nwait 0.3\nexpect-active PanelHome/Rope\n"),
            "");
  EXPECT_EQ(Window(), nullptr) << "the scene is gone";
  EXPECT_TRUE(RestaurantWindowsShown());
  EXPECT_EQ(Coins(), 100000) << "the ball not rolled is paid back";
}

}  // namespace
}  // namespace test
