// Time away shows the offline earnings window on the next start: the amount, the time away
// and the level's limit; Get pays it, Double pays twice after a video, and a failed or
// silent video leaves Get working. However the window goes, the absence pays exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/format/DataTool.h"
#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/store/SPrefs.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "progress/rewards/PanelOffline.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace test {
namespace {

class Offline : public RewardGame {
 protected:
  // Starts the game as a player back after `secondsAway`.
  PanelOffline* ComeBack(int secondsAway, DesktopAdMode mode = DesktopAdMode::Watch) {
    SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-secondsAway));
    Play(mode);
    start = Coins();
    return UIManager::GetUI<PanelOffline>();
  }
  int64_t Gained() const { return Coins() - start; }
  int64_t start = 0;
};

TEST_F(Offline, TheWindowShowsTheAmountTheTimeAwayAndWhetherTheLimitWasReached) {
  struct Case {
    int secondsAway;
    bool shown;
    int minutes;  // shown as away
    bool limit;
  };
  // The first level earns for eight hours (a night away).
  for (const Case c : {Case{59, false, 0, false}, Case{600, true, 10, false}, Case{8 * 3600 - 1, true, 479, false},
                       Case{9 * 3600 + 300, true, 545, true}}) {
    PanelOffline* w = ComeBack(c.secondsAway);
    ASSERT_EQ(w != nullptr, c.shown) << c.secondsAway << " s away";
    if (w) {
      EXPECT_EQ(DataManager::GetModle<Restaurant>().curLevel().offline, 8);
      EXPECT_EQ(w->awayMinutes, c.minutes);
      EXPECT_EQ(w->LimitReached(), c.limit);
      const int earning = std::min(c.minutes, 480);
      EXPECT_GE(w->award, 8 * earning) << "level 0 pays 8 a minute";
      EXPECT_LE(w->award, 12 * earning) << "raised a little by the free decorations";
      EXPECT_EQ(w->GetText("Amount")->GetText(), "+" + DataTool::FormatCurrency(w->award, 2));
      EXPECT_EQ(w->GetText("Away")->GetText(), PanelOffline::AwayText(c.minutes, 480));
      EXPECT_EQ(Gained(), 0) << "nothing is paid before the player chooses";
      ExpectTheCardFitsWhatShows(w, {"Panel"}, {"Title", "Art", "Text", "AmountBack", "Away", "Get", "Double"});
    }
    Stop();
  }
  LanguageManager::Init();
  EXPECT_EQ(PanelOffline::AwayText(65, 120), "You were away for 1 h 5 min.");
  EXPECT_NE(PanelOffline::AwayText(185, 120).find("3 h 5 min"), std::string::npos);
  EXPECT_NE(PanelOffline::AwayText(185, 120).find("2 h"), std::string::npos);
}

TEST_F(Offline, GetPaysOnceDoublePaysTwiceAfterAVideoAndAFailedVideoLeavesGetWorking) {
  struct Case {
    DesktopAdMode mode;
    const char* script;
    int times;  // the amount paid, in awards
  };
  const Case cases[] = {
      {DesktopAdMode::Watch, "tap PanelOffline/Get\nwait 0.5\n", 1},
      {DesktopAdMode::Watch, "tap PanelOffline/Double\nwait 1\n", 2},
      {DesktopAdMode::Fail, "tap PanelOffline/Double\nwait 3\nexpect-active PanelOffline/Get\n", 0},
      {DesktopAdMode::Silent, "tap PanelOffline/Double\nwait 8\ntap PanelOffline/Get\nwait 0.5\n", 1},
      {DesktopAdMode::Fail, "tap PanelOffline/Double\nwait 3\ntap PanelOffline/Get\nwait 0.5\n", 1},
  };
  for (const Case& c : cases) {
    PanelOffline* w = ComeBack(3600, c.mode);
    ASSERT_NE(w, nullptr);
    const int64_t award = w->award;
    ASSERT_GT(award, 0);
    EXPECT_EQ(RunScript(c.script), "") << c.script;
    EXPECT_EQ(Gained(), award * c.times) << c.script;
    EXPECT_EQ(UIManager::GetUI<PanelOffline>() != nullptr, c.times == 0) << "closes once it paid";
    Stop();
  }
}

TEST_F(Offline, ClosedAnyOtherWayTheAbsenceStillPaysOnce) {
  PanelOffline* w = ComeBack(1800);
  ASSERT_NE(w, nullptr);
  const int64_t award = w->award;
  UIManager::CloseAllUIWindowExcept(true, {PanelHome::ClassName});
  EXPECT_EQ(Gained(), award);
  Seconds(1);
  EXPECT_EQ(Gained(), award);

  // A video answered after the window went pays nothing more.
  Stop();
  w = ComeBack(1800);
  ASSERT_NE(w, nullptr);
  w->Btn_Double();
  UIManager::CloseUIWindow(w, true);
  Seconds(1);
  EXPECT_EQ(Gained(), w->award) << "the plain amount when closed, never the double on top";
}

}  // namespace
}  // namespace test
