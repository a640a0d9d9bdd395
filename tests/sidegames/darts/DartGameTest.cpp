// Balloon darts in the running game: opened from the door front and the home's "Rope", darts
// bought with coins, thrown by dragging, balloons popped, the revive, the tiers paid with the
// coin burst, and the way back to the restaurant.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/widgets/Text.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "sidegames/darts/Ballon.h"
#include "sidegames/darts/DartMgr.h"
#include "sidegames/darts/PanelBallon.h"
#include "sim/rooms/OutDoor.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/CoinCollect.h"
#include "tests/sidegames/kit/SideGameFixture.h"

namespace test {
namespace {

constexpr const char* kBuy = "BallonScene/PanelBallon/panelBuy/Card/";

class Darts : public SideGame {
 protected:
  PanelBallon* Open() {
    SideGameScene::Load(SideGameScene::kBallon);
    Seconds(0.1);
    return Window();
  }
  PanelBallon* Window() {
    eng::Node* n = engine->GetScene().Find("BallonScene/PanelBallon");
    return n ? n->GetComponent<PanelBallon>() : nullptr;
  }
  DartMgr& Mgr() { return *Window()->dartMgr; }
  bool Shown(const char* panel) { return Window()->GetObject(panel)->ActiveSelf(); }
  // Aims from the middle of the screen by (dx, dy) canvas units and lets go.
  void Throw(float dx, float dy) {
    Press(540, 1300);
    MoveTo(540 + dx * 0.5f, 1300 + dy * 0.5f);
    MoveTo(540 + dx, 1300 + dy);
    Release(540 + dx, 1300 + dy);
  }
  // Canvas offset from the disk's centre to a balloon (the disk standing still).
  eng::Vec2 ToBallon(const Ballon& b) {
    const eng::Vec2 at = b.GetNode()->WorldPosition().XY();
    const eng::Vec2 centre = Mgr().disk->WorldPosition().XY();
    return {at.x - centre.x, -(at.y - centre.y) - 21.0f * b.GetNode()->LocalScale().x};
  }
};

TEST_F(Darts, TheDoorFrontOpensThemFromLevelIndexTwoAndTheBuyPanelKeepsFiveToTwentyFive) {
  struct Case {
    int level;
    bool opens;
  };
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    PlaySideGames(100000, DesktopAdMode::Watch, c.level);
    RoomMgr::Inst->GetRoom(Room::OutDoor)->GetNode()->GetComponent<OutDoor>()->Btn_Ballon();
    Seconds(0.1);
    EXPECT_EQ(Window() != nullptr, c.opens) << "level index " << c.level;
    EXPECT_EQ(RestaurantWindowsShown(), !c.opens);
    StopSideGames();
  }
  PlaySideGames();
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown("panelBuy"));
  std::string script;
  for (int i = 0; i < 30; ++i) script += "tap " + std::string(kBuy) + "Plus\n";
  EXPECT_EQ(RunScript(script), "");
  EXPECT_EQ(Window()->Num(), 25);
  EXPECT_EQ(Window()->GetText("costText")->GetText(), "12.5K");
  const eng::Rect card = Window()->GetObject("panelBuy")->Find("Card")->WorldRect();
  ExpectTheRowSitsInTheMiddle(Window(), "CoinIcon", "costText", card);
  for (int i = 0; i < 30; ++i) Window()->Btn_NumChange(false);
  EXPECT_EQ(Window()->Num(), 5);
  Seconds(0.05);
  ExpectTheRowSitsInTheMiddle(Window(), "CoinIcon", "costText", card);
}

TEST_F(Darts, BuyingTakesFiveHundredADartAndTooFewCoinsKeepTheBuyPanel) {
  struct Case {
    int64_t coins;
    bool bought;
  };
  for (const Case c : {Case{12500, true}, Case{12499, false}}) {
    PlaySideGames(c.coins);
    ASSERT_NE(Open(), nullptr);
    Window()->SetNum(25);
    Window()->Btn_Buy();
    Seconds(0.1);
    EXPECT_EQ(Coins(), c.bought ? 0 : c.coins) << c.coins;
    EXPECT_EQ(Shown("panelBuy"), !c.bought);
    EXPECT_EQ(Mgr().DartNum(), c.bought ? 25 : 0);
    EXPECT_EQ(Mgr().isUpdate, c.bought);
    if (!c.bought) {
      ASSERT_FALSE(Tips::Inst()->Items().empty()) << "the tip says why";
      EXPECT_TRUE(UIManager::UIManagerGo()->Find("UICamera/Tips")->ActiveInHierarchy()) << "tips show over the game";
    }
    StopSideGames();
  }
}

TEST_F(Darts, APressWhileTheDartFliesIsIgnoredAndTheNextDartWaitsAfterItLands) {
  PlaySideGames();
  ASSERT_NE(Open(), nullptr);
  Window()->Btn_Buy();
  Seconds(0.1);
  ASSERT_EQ(Mgr().DartNum(), 5);
  Throw(0, -100);
  EXPECT_EQ(Mgr().DartNum(), 4);
  EXPECT_EQ(Mgr().Flying(), 1);
  EXPECT_EQ(Mgr().WaitingDart(), nullptr);
  // Pressed again at once, while the dart is still in the air.
  Press(540, 1300);
  Release(540, 1300);
  EXPECT_EQ(Mgr().DartNum(), 4) << "no dart is spent";
  Seconds(0.4);
  EXPECT_EQ(Mgr().Flying(), 0);
  EXPECT_NE(Mgr().WaitingDart(), nullptr) << "the next dart waits";
  EXPECT_EQ(Mgr().dartList.size(), 1u) << "the landed dart is gone, once";
  Throw(0, -100);
  EXPECT_EQ(Mgr().DartNum(), 3) << "the next press throws again";
}

TEST_F(Darts, ADartPopsTheBallonUnderItsTipAndAClearedBoardIsLoadedAfresh) {
  PlaySideGames();
  ASSERT_NE(Open(), nullptr);
  Mgr().diskRotateSpeed = 0;
  Window()->SetNum(25);
  Window()->Btn_Buy();
  Seconds(0.1);
  int expected = 0;
  for (size_t i = 0; i < Mgr().ballons.size(); ++i) {
    Ballon* b = Mgr().ballons[i];
    const eng::Vec2 to = ToBallon(*b);
    const int size = b->size;
    Throw(to.x, to.y);
    Seconds(0.6);  // the flight, then the pop
    expected += size;
    ASSERT_EQ(Mgr().Score(), expected) << "a balloon of size " << size;
    if (i + 1 < Mgr().ballons.size()) {
      EXPECT_FALSE(b->Shown()) << "popped and hidden";
    }
  }
  Seconds(0.3);
  EXPECT_EQ(expected, 7 * (1 + 2 + 3));
  EXPECT_EQ(Mgr().ShownBallons(), 21) << "a fresh set while darts remain";
  EXPECT_EQ(Mgr().DartNum(), 4);
  // A throw beside every balloon scores nothing.
  Throw(-470, 0);
  Seconds(0.35);
  EXPECT_EQ(Mgr().Score(), expected);
}

TEST_F(Darts, TheReviveComesOnceAndTheResultPaysItsTierOrTheNextAfterAVideo) {
  struct Case {
    DesktopAdMode mode;
    bool upgrade;
    int64_t coins, tickets;  // gained
  };
  const Case cases[] = {
      {DesktopAdMode::Watch, false, 100, 0},
      {DesktopAdMode::Watch, true, 0, 1},
      {DesktopAdMode::Fail, true, 100, 0},  // the failed video leaves "Result" working
  };
  for (const Case& c : cases) {
    PlaySideGames(2500, c.mode);
    ASSERT_NE(Open(), nullptr);
    Window()->Btn_Buy();
    Seconds(0.1);
    for (int i = 0; i < 5; ++i) {
      Throw(-470, 0);  // misses
      Seconds(0.35);
    }
    Seconds(0.3);
    ASSERT_TRUE(Shown("paneladBuy")) << "out of darts: the revive";
    if (c.mode == DesktopAdMode::Watch) {
      Window()->Btn_AdBuy();
      Seconds(1);
      ASSERT_EQ(Mgr().DartNum(), 5) << "five more darts";
      for (int i = 0; i < 5; ++i) {
        Throw(-470, 0);
        Seconds(0.35);
      }
      Seconds(0.3);
    } else {
      Window()->Btn_EndGame();
    }
    ASSERT_TRUE(Shown("panelResult")) << "no second revive";
    Seconds(1.1);
    const int64_t tickets = PlayerInfo::Inst().Money();
    if (c.upgrade) {
      EXPECT_TRUE(Window()->GetObject("Upgrade")->ActiveSelf());
      Window()->Btn_Upgrade();
      Seconds(0.8);  // the gauge climbs, then the raised tier is paid
    }
    if (Window()) Window()->Btn_Result();
    Seconds(0.2);
    EXPECT_EQ(Window(), nullptr) << "paid: the scene is gone";
    EXPECT_TRUE(RestaurantWindowsShown());
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(PlayerInfo::Inst().Money() - tickets, c.tickets);
    EXPECT_GT(CoinCollect::Inst->Running(), 0) << "the burst shows the reward";
    StopSideGames();
  }
}

// The result of a low score offers the next tier for a video beside "Collect"; from 50 up there
// is no higher tier and "Collect" stands alone in the middle.
TEST_F(Darts, TheResultShowsItsRewardWithItsButtonsInTheMiddle) {
  struct Case {
    int score;
    bool upgrade;
  };
  for (const Case c : {Case{5, true}, Case{49, true}, Case{55, false}}) {
    PlaySideGames();
    ASSERT_NE(Open(), nullptr);
    Window()->OpenPanelResult(c.score);
    Seconds(1.2);
    SCOPED_TRACE(c.score);
    ExpectTheResultShowsWhatItPays(Window(), true, c.upgrade);
    StopSideGames();
  }
}

// The cross over the board leaves a round at any throw: the score so far wins nothing, the
// darts not yet thrown are paid back, and darts that came with the video pay nothing back.
TEST_F(Darts, TheCrossLeavesARoundPayingBackTheDartsNotThrownAndWinningNothing) {
  struct Case {
    int thrown;
    bool revived;
    int64_t back;  // coins paid back of the 2,500 spent on five darts
  };
  const Case cases[] = {{0, false, 2500}, {2, false, 1500}, {5, true, 0}, {7, true, 0}};
  for (const Case& c : cases) {
    PlaySideGames(2500);
    ASSERT_NE(Open(), nullptr);
    Mgr().diskRotateSpeed = 0;
    ASSERT_EQ(RunScript("tap " + std::string(kBuy) + "Buy\nwait 0.2\n"), "");
    ASSERT_EQ(Coins(), 0);
    const eng::Vec2 centre = ToBallon(*Mgr().ballons[0]);
    for (int i = 0; i < c.thrown; ++i) {
      Throw(centre.x, centre.y);  // the middle balloon, then a fresh one after each set
      Seconds(i == 4 ? 0.7 : 0.35);
      if (i == 4) Window()->Btn_AdBuy();
      Seconds(0.1);
    }
    ASSERT_EQ(Mgr().hasRevive, c.revived) << c.thrown;
    const int64_t tickets = PlayerInfo::Inst().Money();
    ASSERT_EQ(RunScript("expect-active BallonScene/PanelBallon/Top/Leave\ntap BallonScene/PanelBallon/Top/Leave\n"
                        "wait 0.3\nexpect-active PanelHome/Rope\n"),
              "")
        << c.thrown;
    EXPECT_EQ(Window(), nullptr) << "the scene is gone";
    EXPECT_TRUE(RestaurantWindowsShown());
    EXPECT_EQ(Coins(), c.back) << c.thrown << " thrown";
    EXPECT_EQ(PlayerInfo::Inst().Money(), tickets) << "the score wins nothing";
    EXPECT_EQ(CoinCollect::Inst->Running() > 0, c.back > 0) << "the burst shows what came back";
    StopSideGames();
  }
}

// From the home screen with a script, as a player: "Rope" opens the darts, the darts are
// bought and thrown by dragging, and the result pays.
TEST_F(Darts, AScriptOpensThemFromTheHomeThrowsByDraggingAndCollects) {
  PlaySideGames(100000);
  const std::string throwOne = "drag 540,1300 560,1200 0.2\nwait 0.5\n";
  std::string script =
      "tap PanelHome/Rope\nwait 0.5\nexpect-active BallonScene/PanelBallon/panelBuy/Card/Buy\n"
      "tap BallonScene/PanelBallon/panelBuy/Card/Buy\nwait 0.3\n";
  for (int i = 0; i < 5; ++i) script += throwOne;
  script +=
      "wait 0.5\ntap BallonScene/PanelBallon/paneladBuy/Card/EndGame\nwait 1.2\n"
      "tap BallonScene/PanelBallon/panelResult/Card/btns/Result\nwait 0.5\nexpect-active PanelHome/Rope\n";
  const int64_t tickets = PlayerInfo::Inst().Money();
  ASSERT_EQ(RunScript(script), "");
  const int64_t paid = Coins() - (100000 - 2500) + 10 * (PlayerInfo::Inst().Money() - tickets);
  EXPECT_GE(paid, 10) << "a tier was paid";
  EXPECT_EQ(eng::Prefs::GetInt(SideGameScene::kLevelNumber, 1), 2) << "Rope opens the maze next";
}

// The videos by script: out of darts, "5 more darts" plays on with five, and after those the
// result comes by itself; "Next tier" pays a tier of food tickets (at least the first) and no
// coins.
TEST_F(Darts, AScriptTakesTheFiveVideoDartsAndTheVideoTier) {
  PlaySideGames(100000);
  const std::string throwOne = "drag 540,1300 560,1200 0.2\nwait 0.5\n";
  std::string script = "tap PanelHome/Rope\nwait 0.5\ntap " + std::string(kBuy) + "Buy\nwait 0.3\n";
  for (int i = 0; i < 5; ++i) script += throwOne;
  script += "wait 0.5\ntap BallonScene/PanelBallon/paneladBuy/Card/AdBuy\nwait 0.5\n"
            "expect-text BallonScene/PanelBallon/Top/LeftBox/dartNum 5/25\n";
  for (int i = 0; i < 5; ++i) script += throwOne;
  script += "wait 1.5\nexpect-active BallonScene/PanelBallon/panelResult/Card/btns/Upgrade\n"
            "tap BallonScene/PanelBallon/panelResult/Card/btns/Upgrade\nwait 1\nexpect-active PanelHome/Rope\n";
  const int64_t tickets = PlayerInfo::Inst().Money();
  ASSERT_EQ(RunScript(script), "");
  EXPECT_EQ(Coins(), 100000 - 2500) << "a ticket tier, no coins";
  EXPECT_GE(PlayerInfo::Inst().Money() - tickets, 1);
  EXPECT_GT(CoinCollect::Inst->Running(), 0) << "the burst shows the reward";
}

// The balloon stand on the door front, as a player reaches it: the home's area list, the door
// front scrolled to its left end, the stand tapped; the buy panel's counter and its cross, which
// leaves with nothing spent.
TEST_F(Darts, AScriptOpensThemFromTheDoorFrontAndTheBuyPanelsCrossLeaves) {
  PlaySideGames(100000);
  ASSERT_EQ(RunScript("tap PanelHome/Select\nwait 0.3\ntap PanelHome/menkou\nwait 1.5\n"
                      "drag 200,1100 1000,1100 0.5\nwait 1\n"
                      "tap GameScene/Rooms/OutDoor/Scroll/Content/Ballon\nwait 0.5\n"
                      "expect-active BallonScene/PanelBallon/panelBuy/Card/Buy\n"
                      "tap " + std::string(kBuy) + "Plus\ntap " + std::string(kBuy) + "Plus\n"
                      "expect-text " + std::string(kBuy) + "NumBack/numText 7\n"
                      "tap " + std::string(kBuy) + "Close\nwait 0.3\nexpect-active PanelHome/Rope\n"),
            "");
  EXPECT_EQ(Window(), nullptr) << "the scene is gone";
  EXPECT_TRUE(RestaurantWindowsShown());
  EXPECT_EQ(Coins(), 100000) << "nothing bought";
}

}  // namespace
}  // namespace test
