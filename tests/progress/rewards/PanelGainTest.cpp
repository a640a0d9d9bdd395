// The boost badges of the home screen: a tap on an idle badge opens the boost window on
// that boost; a video starts it (coins ×5 for 300 s, staff walking at 400 for 180 s, back to
// 200 after); a failed video changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/UIManager.h"
#include "progress/rewards/PanelGain.h"
#include "sim/guests/Mover.h"
#include "sim/staff/BaseStaff.h"
#include "sim/staff/StaffMgr.h"
#include "tests/flows/kit/CardFit.h"
#include "tests/progress/rewards/RewardFixture.h"
#include "ui/home/GainItem.h"

namespace test {
namespace {

class Boost : public RewardGame {
 protected:
  std::vector<float> WalkSpeeds() {
    std::vector<float> out;
    for (BaseStaff* s : StaffMgr::Inst->staffs)
      if (s && s->mover) out.push_back(s->mover->speed);
    return out;
  }
  static bool All(const std::vector<float>& speeds, float v) {
    for (float s : speeds)
      if (s != v) return false;
    return !speeds.empty();
  }
  PanelGain* Shown() { return UIManager::GetUI<PanelGain>(); }
};

TEST_F(Boost, AVideoFromAnIdleBadgeStartsItsBoostAndTheSpeedBoostReallySpeedsTheStaff) {
  struct Case {
    const char* badge;
    bool coin;
    int seconds;
  };
  for (const Case c : {Case{"Coinup", true, 300}, Case{"Speed", false, 180}}) {
    Play(DesktopAdMode::Watch);
    GainItem* item = (c.coin ? home->coinGainItem : home->speedGainItem).Get();
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->IsGaining());
    EXPECT_TRUE(All(WalkSpeeds(), 200)) << "staff walk at 200 without the boost";
    EXPECT_EQ(RunScript(std::string("tap PanelHome/") + c.badge + "\nwait 0.2\n"), "");
    PanelGain* w = Shown();
    ASSERT_NE(w, nullptr) << c.badge;
    EXPECT_EQ(w->m_IsCoinGain, c.coin);
    EXPECT_EQ(w->GetObject("CoinView")->ActiveSelf(), c.coin);
    EXPECT_EQ(w->GetObject("SpeedView")->ActiveSelf(), !c.coin);
    // Both views are laid out alike; the coin view's pieces are the first of their names.
    if (c.coin) ExpectTheCardFitsWhatShows(w, {"Panel"}, {"Title", "Art", "Text", "Ad"});
    EXPECT_EQ(RunScript("tap PanelGain/Ad\nwait 0.5\n"), "");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(item->IsGaining());
    PlayerInfo& player = PlayerInfo::Inst();
    EXPECT_NEAR(c.coin ? player.GainCoinTime() : player.GainSpeedTime(), c.seconds, 1);
    EXPECT_TRUE(All(WalkSpeeds(), c.coin ? 200.0f : 400.0f)) << c.badge;

    // A running badge does not offer the boost again.
    EXPECT_EQ(RunScript(std::string("tap PanelHome/") + c.badge + "\nwait 0.2\n"), "");
    EXPECT_EQ(Shown(), nullptr);

    Seconds(c.seconds + 1.5);
    EXPECT_EQ(c.coin ? player.GainCoinTime() : player.GainSpeedTime(), 0);
    EXPECT_FALSE(item->IsGaining()) << "back to idle";
    EXPECT_TRUE(All(WalkSpeeds(), 200)) << "back to 200";
    Stop();
  }
}

TEST_F(Boost, AFailedVideoStartsNothingAndCloseStillWorks) {
  Play(DesktopAdMode::Fail);
  EXPECT_EQ(RunScript("tap PanelHome/Speed\nwait 0.2\ntap PanelGain/Ad\nwait 3\nexpect-active PanelGain/Close\n"
                      "tap PanelGain/Close\nwait 0.2\n"),
            "");
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(PlayerInfo::Inst().GainSpeedTime(), 0);
  EXPECT_FALSE(home->speedGainItem.Get()->IsGaining());
  EXPECT_TRUE(All(WalkSpeeds(), 200));
}

}  // namespace
}  // namespace test
