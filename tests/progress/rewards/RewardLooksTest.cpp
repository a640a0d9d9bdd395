// Each reward window drawn over the running game at phone size, written to
// screens/rewards/<window>_<state>.png next to the test program for a look; every picture
// it shows comes from the sprite catalogue and every label from the language table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Screen.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageCompoment.h"
#include "framework/ui/UIManager.h"
#include "data/store/SPrefs.h"
#include "progress/rewards/PanelAdGet.h"
#include "progress/rewards/PanelBill.h"
#include "progress/rewards/PanelCustomers.h"
#include "data/models/Restaurant.h"
#include "progress/rewards/PanelGain.h"
#include "progress/rewards/PanelOffline.h"
#include "tests/progress/rewards/RewardFixture.h"
#include "tests/flows/kit/LookCheck.h"

namespace test {
namespace {

// Starts the game in drawing mode, steers it into states that bring up a reward window and hands
// that window to Shoot. Shoot lets the game run on briefly, then captures the picture and checks
// the look against the same node. Play needs true as its second argument, since that sets up the
// offscreen surface the pictures come from. Loops that start several games call Stop after each,
// so one case's stored values do not reach the next.
class RewardLooks : public RewardGame {
 protected:
  // Draws a few frames, writes the picture and checks the window's pictures and labels.
  void Shoot(UIWindowBase* w, const std::string& name) {
    // A missing window ends only Shoot; the test that called it goes on to its next step.
    ASSERT_NE(w, nullptr) << name;
    Seconds(0.3);
    CaptureAndCheckLook(*engine, *w->GetNode(), "screens/rewards/" + name + ".png", name);
  }
};

TEST_F(RewardLooks, CoinsForAVideo) {
  Play(DesktopAdMode::Watch, true);
  Shoot(PanelAdGet::ShowTipNew(Currency::Coin, Coins() + 50), "PanelAdGet_coins");
  UIManager::CloseUIWindow<PanelAdGet>();
  PlayerInfo::Inst().SetWatchAdTime(9);
  eng::Prefs::SetString(PanelAdGet::kLastLaunchDate, eng::DateTime::Now().ToString("yyyy-MM-dd"));
  Shoot(PanelAdGet::ShowTip(Currency::Money, 10), "PanelAdGet_tickets_max");
}

TEST_F(RewardLooks, OfflineEarnings) {
  for (const auto& [away, name] : {std::pair{2400, "PanelOffline"}, std::pair{5 * 3600, "PanelOffline_limit"}}) {
    // Stored before Play, because the window is offered at the start that follows; 2400 s is an
    // absence of 40 minutes.
    SPrefs::SetDateTime("offlineTime", eng::DateTime::Now().AddSeconds(-away));
    Play(DesktopAdMode::Watch, true);
    Shoot(UIManager::GetUI<PanelOffline>(), name);
    Stop();
  }
}

TEST_F(RewardLooks, TheBill) {
  for (const auto& [special, name] : {std::pair{false, "PanelBill"}, std::pair{true, "PanelBill_special"}}) {
    if (special) PlayerInfo::Inst().SetCustomerTime(200);
    Play(DesktopAdMode::Watch, true);
    const std::vector<DishHindle*> owned = Dishes(true), locked = Dishes(false);
    // Mixes owned dishes with a locked one on a single bill, four portions in all (2 + 1 + 1).
    // Both lists must hold at least one dish, as they are indexed unchecked.
    Table* table = TableShowingBill({{owned[0], 2}, {owned.back(), 1}, {locked[0], 1}});
    ASSERT_NE(table, nullptr);
    table->Btn_Account();
    Shoot(UIManager::GetUI<PanelBill>(), name);
    Stop();
  }
}

TEST_F(RewardLooks, Boosts) {
  Play(DesktopAdMode::Watch, true);
  for (const auto& [badge, name] : {std::pair{"Coinup", "PanelGain_coin"}, std::pair{"Speed", "PanelGain_speed"}}) {
    ASSERT_EQ(RunScript(std::string("tap PanelHome/") + badge + "\nwait 0.2\n"), "");
    Shoot(UIManager::GetUI<PanelGain>(), name);
    UIManager::CloseUIWindow<PanelGain>();
  }
}

TEST_F(RewardLooks, SpecialCustomers) {
  Play(DesktopAdMode::Watch, true);
  DataManager::GetModle<Restaurant>().SetLevel(2);
  Seconds(181.5);
  ASSERT_EQ(RunScript("tap PanelHome/Customer\nwait 0.2\n"), "");
  Shoot(UIManager::GetUI<PanelCustomers>(), "PanelCustomers_invite");
  ASSERT_EQ(RunScript("tap PanelCustomers/ad\nwait 0.5\n"), "");
  // Looked up again after the tap, so a window that had closed would fail Shoot's null check.
  Shoot(UIManager::GetUI<PanelCustomers>(), "PanelCustomers_sure");
}

}  // namespace
}  // namespace test
