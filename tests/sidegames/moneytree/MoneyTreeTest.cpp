// The farm's two reward windows: the money tree fills with every ripened crop and at 30 is
// shaken after a video for 22 to 99 food tickets; the gold beans of a plot open the bean
// gamble, which breeds them up a level three times in ten and back to level 1 otherwise.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/profile/PlayerInfo.h"
#include "engine/automation/TargetFinder.h"
#include "engine/base/Random.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "progress/rewards/PanelOffline.h"
#include "sidegames/farm/PanelFramHome.h"
#include "sidegames/moneytree/MoneyTreeComponents.h"
#include "sidegames/moneytree/PanelGold.h"
#include "sidegames/moneytree/PanelMoneyTree.h"
#include "sim/controller/ScriptMain.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/sidegames/farm/FarmFixture.h"

namespace test {
namespace {

using State = Land::State;

// Plays the farm with scripted taps and checks what the tree and bean windows leave in the labels,
// the ticket balance and the plot. PlayTree registers the components and installs the hooks before
// the farm starts, then the scripts walk to the backyard and open a window from there. The ripened
// count and the tickets live in the PlayerInfo singleton, so tests set the count before PlayTree
// and compare balances as differences. A test that plays several farms in a loop calls Stop() at
// the end of each pass. The payout range is checked without a farm, on the static Shake alone.
class MoneyTree : public FarmGame {
 protected:
  ~MoneyTree() override { Land::OpenGoldBeans() = nullptr; }
  PanelHome* PlayTree(DesktopAdMode mode = DesktopAdMode::Watch) {
    RegisterMoneyTreeComponents();
    InstallMoneyTreeHooks();
    PanelHome* h = PlayFarm(2, mode);
    ScriptMain::isUpdate = false;  // no guests or visitors over the backyard's windows
    return h;
  }
  // Ends with a newline so that a test can append its own taps directly.
  static constexpr const char* kToBackyard = "tap PanelHome/Select\nwait 0.5\ntap PanelHome/houyuan\nwait 1\n";
  PanelMoneyTree* Tree() { return UIManager::GetUI<PanelMoneyTree>(); }
  PanelGold* Gold() { return UIManager::GetUI<PanelGold>(); }
  // A window that does not exist counts as closed: the null test comes before the manager is
  // asked.
  bool IsOpen(UIWindowBase* w) { return w && UIManager::IsExitShowUI(w); }
  std::string Text(UIWindowBase* w, const char* name) { return w->GetText(name)->GetText(); }
  bool On(UIWindowBase* w, const char* name) { return w->GetObject(name)->ActiveSelf(); }
  int64_t Tickets() { return PlayerInfo::Inst().Money(); }
  // "29 / 30" drawn as the game draws it, on the phone's canvas and the full one: the red
  // count, the slash and the 30 each stand apart, with clear columns between them (the
  // outline must not close the spaces around the slash).
  static void ExpectTheCountReadsAsThreeParts(const eng::Text& label) {
    const eng::TextStyle& style = label.Style();
    for (const float scale : {0.5f, 1.0f}) {
      const eng::TextLines lines = eng::TextLayout::Layout(label.GetText(), style, scale, 0, 0);
      // The outline keeps at least one pixel of padding after scaling: a width of 0.8 at scale 0.5
      // gives 0.4, which rounds to 0 and is raised to 1. Text without an outline gets none.
      const int pad = style.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(style.outlineWidth * scale))) : 0;
      SDL_Surface* s = eng::TextRasterizer::Render(lines, style, false, pad);
      ASSERT_NE(s, nullptr);
      std::vector<int> gaps;  // widths of the clear column runs between inked ones
      int clear = -1;         // -1 until the first inked column
      // Walks the picture column by column. A clear run is recorded only when ink follows it, so
      // the margins left and right of the text are never counted as gaps.
      for (int x = 0; x < s->w; ++x) {
        bool ink = false;
        // The top byte of each 32-bit pixel is read as its alpha, and only values above 64 count
        // as ink, so faint edge pixels pass as clear. The pitch is in bytes, hence the division by
        // 4 to step whole pixels.
        for (int y = 0; y < s->h && !ink; ++y)
          ink = (static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] >> 24) > 64;
        if (ink) {
          if (clear > 0) gaps.push_back(clear);
          clear = 0;
        } else if (clear >= 0) {
          ++clear;
        }
      }
      // Freed before the checks, because a failing ASSERT returns from the helper at once and
      // would leak the surface.
      SDL_FreeSurface(s);
      // Exactly two gaps also means that the digits inside 29 and inside 30 leave no clear column
      // between them; one that did would add a third gap.
      ASSERT_EQ(gaps.size(), 2u) << "at " << scale << ": the count, the slash and the 30 run together";
      for (const int g : gaps) EXPECT_GE(g, 2) << "at " << scale;
    }
  }
  // Plot 2 ripens into gold beans (the ninth ripening).
  Land& GoldPlot() {
    // The stored count has to be in place before the crop ripens: 8 earlier ripenings plus this
    // one make nine.
    eng::Prefs::SetInt(Land::kSeedSixTime, 8);
    land(2).Seed(&crop(0));
    Seconds(61);
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(land(2).state, State::Gold);
    return land(2);
  }
};

TEST_F(MoneyTree, At29CropsTheCountShowsInRedAndAt30TheShakeIsOffered) {
  struct Case {
    int ripened;
    bool full;
    const char* title1;
    const char* title2;
  };
  // The two counts sit on either side of the limit: 29 fills the picture to about 0.967 and shows
  // the count, 30 fills it to 1, hides the count and shows the button.
  for (const Case c : {Case{29, false, "m_cashcowup", "m_seedingreceive"}, Case{30, true, "m_cowripe", "m_getyr"}}) {
    PlayerInfo::Inst().SetSeedTime(c.ripened);
    PlayTree();
    ASSERT_EQ(RunScript(std::string(kToBackyard) + "tap PanelFramHome/Addup\nwait 0.5\n"), "") << c.ripened;
    PanelMoneyTree* w = Tree();
    ASSERT_TRUE(IsOpen(w)) << c.ripened;
    EXPECT_FLOAT_EQ(w->GetImage("MoneyTree")->FillAmount(), c.ripened / 30.0f);
    EXPECT_EQ(On(w, "SliderLabel"), !c.full);
    if (!c.full) {
      // The label's text still carries its colour markup, so the comparison includes the tags.
      EXPECT_EQ(Text(w, "SliderLabel"), "<color=#FF0000>29</color> / 30");
      ExpectTheCountReadsAsThreeParts(*w->GetText("SliderLabel"));
    }
    EXPECT_EQ(Text(w, "Title1"), LanguageManager::GetText(c.title1));
    EXPECT_EQ(Text(w, "Title2"), LanguageManager::GetText(c.title2));
    EXPECT_EQ(On(w, "Get"), c.full);
    ExpectTheCardFitsWhatShows(w, {"Panel", "PanelFilling"},
                               {"Title", "Art", "Title1", "Title2", "GaugeBack", "Get"}, 100);
    Stop();
  }
}

// Runs the same taps under three ad modes. Only Watch may pay; Fail and Silent must leave the
// balance, the count of 30 and the open window as they were.
TEST_F(MoneyTree, AWatchedShakePaysOnceAndEmptiesBothGaugesAFailedOneKeepsItFull) {
  for (DesktopAdMode mode : {DesktopAdMode::Watch, DesktopAdMode::Fail, DesktopAdMode::Silent}) {
    const bool watched = mode == DesktopAdMode::Watch;
    PlayerInfo::Inst().SetSeedTime(30);
    PlayTree(mode);
    ASSERT_EQ(RunScript(std::string(kToBackyard) + "tap PanelFramHome/Addup\nwait 0.5\n"), "");
    // Read right before the tap, so that anything paid while the farm was starting is not taken
    // for the shake's reward.
    const int64_t tickets = Tickets();
    EXPECT_EQ(RunScript("tap PanelMoneyTree/Get\nwait 6\n"), "");
    const int64_t paid = Tickets() - tickets;
    if (watched) {
      EXPECT_GE(paid, PanelMoneyTree::kMinTickets);
      EXPECT_LE(paid, PanelMoneyTree::kMaxTickets);
      EXPECT_EQ(PlayerInfo::Inst().SeedTime(), 0);
      EXPECT_FALSE(IsOpen(Tree()));
      auto* overlay = UIManager::GetUI<PanelFramHome>();
      ASSERT_NE(overlay, nullptr);
      EXPECT_FLOAT_EQ(overlay->GetImage("Gauge")->FillAmount(), 0.0f) << "the farm's gauge empties too";
    } else {
      EXPECT_EQ(paid, 0);
      EXPECT_EQ(PlayerInfo::Inst().SeedTime(), 30);
      EXPECT_TRUE(IsOpen(Tree()));
      EXPECT_TRUE(On(Tree(), "Get")) << "the shake stays offered";
      // Unlike a paid shake, a failed one does not close the window, so the test closes it through
      // its own button.
      EXPECT_EQ(RunScript("tap PanelMoneyTree/Quit\nwait 0.3\n"), "");
    }
    Stop();
  }
}

TEST(MoneyTreeShake, PaysFrom22UpToAndIncluding99AndOnlyWhenFull) {
  PlayerInfo::ResetForTests();
  // The fixed seed makes the draws repeatable. If the 78 values from 22 to 99 are equally likely,
  // 3000 draws hit each about 38 times, enough to meet both ends.
  eng::Random::Seed(11);
  PlayerInfo& player = PlayerInfo::Inst();
  int low = 1000, high = 0;
  for (int k = 0; k < 3000; ++k) {
    // Cycles through 30, 31 and 32: a count above 30 is full too, and the shake sets it to 0
    // without carrying the surplus over.
    player.SetSeedTime(30 + k % 3);
    const int64_t before = player.Money();
    const int paid = PanelMoneyTree::Shake();
    EXPECT_EQ(player.Money(), before + paid);
    EXPECT_EQ(player.SeedTime(), 0);
    low = std::min(low, paid);
    high = std::max(high, paid);
  }
  EXPECT_EQ(low, 22);
  EXPECT_EQ(high, 99);
  // One short of full, the shake returns 0 and must leave the count alone.
  player.SetSeedTime(29);
  EXPECT_EQ(PanelMoneyTree::Shake(), 0);
  EXPECT_EQ(player.SeedTime(), 29);
  PlayerInfo::ResetForTests();
}

TEST_F(MoneyTree, BeanLevelsFourAndFiveBreedCollectAndFail) {
  PlayTree();
  struct Case {
    int level;
    float draw;      // the breeding's uniform draw; < 0: no breeding
    int after;
    bool playShown;
    const char* tip;
    bool failMark;
  };
  // Each row gives the starting level, the forced draw and what the window must show afterwards. A
  // draw of 0.3 takes level 4 to 5, while 0.31 drops it to 1; at level 5 even a winning 0.1
  // changes nothing.
  const Case cases[] = {
      {4, 0.3f, 5, false, "m_Congratulationscu", false},  // 0.3 itself succeeds
      {4, 0.31f, 1, false, "m_cultivatefailure", true},
      {4, -1, 4, true, "m_continuebreed", false},
      {5, -1, 5, false, "m_Congratulationscu", false},
      {5, 0.1f, 5, false, "m_Congratulationscu", false},  // no breeding above the top
  };
  for (const Case& c : cases) {
    PanelGold* w = UIManager::OpenUIWindow<PanelGold>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_GoldLevel, 1) << "a plain opening starts at level 1";
    w->ShowLevel(c.level);
    // Passing the draw in takes chance out of the breeding; the rows with -1 skip it and check the
    // window as it opens on that level.
    if (c.draw >= 0) w->Play(c.draw);
    const std::string at = "level " + std::to_string(c.level) + ", draw " + std::to_string(c.draw);
    EXPECT_EQ(w->m_GoldLevel, c.after) << at;
    // The reward is 2 to the power of the level: 16 tickets at level 4, 32 at level 5 and 2 after
    // a fall to level 1.
    EXPECT_EQ(Text(w, "MoneyLabel"), "X" + std::to_string(1 << c.after)) << at;
    EXPECT_EQ(Text(w, "Gold1Label"), "Lv." + std::to_string(c.after)) << at;
    EXPECT_EQ(w->GetImage("Gold1")->Sprite(), "icon_goldbean_" + std::to_string(c.after)) << at;
    // Breeding is offered only on the untouched level 4. It is gone at the top, and also after a
    // failure, although level 1 is below the top.
    EXPECT_EQ(On(w, "Play"), c.playShown) << at;
    EXPECT_EQ(On(w, "Jiantou"), c.playShown) << at;
    EXPECT_EQ(On(w, "Gold2"), c.playShown) << at;
    if (c.playShown) {
      EXPECT_EQ(Text(w, "Gold2Label"), "Lv." + std::to_string(c.level + 1));
    }
    EXPECT_EQ(Text(w, "TipLabel"), LanguageManager::GetText(c.tip)) << at;
    EXPECT_EQ(On(w, "Fail"), c.failMark) << at;
    const int64_t tickets = Tickets();
    // Collecting also closes the window, so the next row starts from a new opening at level 1.
    ASSERT_EQ(RunScript("tap PanelGold/Get\nwait 0.3\n"), "") << at;
    EXPECT_EQ(Tickets(), tickets + (1 << c.after)) << at;
    EXPECT_FALSE(IsOpen(Gold()));
  }
}

TEST_F(MoneyTree, GoldBeansOfAPlotOpenTheGambleOnThemAndArePaidOnlyWhenCollected) {
  PlayTree();
  HoldTheThief();
  Land& plot = GoldPlot();
  plot.SetGoldLevel(3);
  // This one balance serves the whole test, including the part after the restart, so a payment at
  // any earlier step would show up in the final sum.
  const int64_t tickets = Tickets();
  const std::string gold = LandPath(2) + "/Gold";
  ASSERT_EQ(RunScript(std::string(kToBackyard) + "tap " + gold + "\nwait 0.5\n"), "");
  PanelGold* w = Gold();
  ASSERT_TRUE(IsOpen(w));
  EXPECT_EQ(w->m_GoldLevel, 3) << "the window opens on the plot's beans";
  EXPECT_EQ(Tickets(), tickets) << "nothing is paid on opening";
  // Closed without collecting: the beans wait on the plot.
  ASSERT_EQ(RunScript("tap PanelGold/Close\nwait 0.3\n"), "");
  EXPECT_EQ(plot.state, State::Gold);
  EXPECT_EQ(Tickets(), tickets);

  // Bred a level up: the plot keeps the new level, across a restart too.
  ASSERT_EQ(RunScript("tap " + gold + "\nwait 0.5\n"), "");
  Gold()->Play(0.1f);
  // The plot's level is kept in `random`; breeding in the window must reach both it and the plot's
  // icon at once, before anything is collected.
  EXPECT_EQ(plot.random, 4);
  EXPECT_EQ(plot.goldIcon->Sprite(), "icon_goldbean_4");
  // The restart does not go through PlayTree, so the registration, the hooks and the stopped
  // controller update are repeated by hand below.
  RestartFarm(5);
  RegisterMoneyTreeComponents();
  InstallMoneyTreeHooks();
  ScriptMain::isUpdate = false;
  HoldTheThief();
  // The plot is looked up again, because the reference taken earlier belongs to the farm before
  // the restart.
  ASSERT_EQ(land(2).state, State::Gold);
  EXPECT_EQ(land(2).random, 4);

  if (UIManager::GetUI<PanelOffline>()) UIManager::CloseUIWindow<PanelOffline>();  // the time away, paid aside
  ASSERT_EQ(RunScript(std::string(kToBackyard) + "tap " + gold + "\nwait 0.5\ntap PanelGold/Get\nwait 0.5\n"), "");
  // The beans were bred from level 3 to 4, so 1 << 4 = 16 tickets are due on top of the opening
  // balance.
  EXPECT_EQ(Tickets(), tickets + 16);
  EXPECT_EQ(land(2).state, State::Seed);
  EXPECT_FALSE(IsOpen(Gold()));
}

}  // namespace
}  // namespace test
