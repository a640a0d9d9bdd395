// Special customers: the ringing bell opens the visitor's window; after a video "sure"
// brings five minutes of special guests (their own guest kinds, the festive bill), "close"
// lets them go; a failed video pays nothing; the seconds left survive a restart.
#include <gtest/gtest.h>

#include <string>

#include "data/models/DGuest.h"
#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "progress/rewards/PanelCustomers.h"
#include "tests/progress/rewards/RewardFixture.h"

namespace test {
namespace {

// Follows the home screen's visitor bell through its states: cooling, then showing when the bell
// rings, then running if the player accepts after a video, or back to cooling if the visit ends
// without one. Each test first plays until the bell rings, since the window is opened by tapping
// it. The state is kept in `home` and the seconds left in PlayerInfo, and the tests read both
// after each step. Which kind of visitor comes depends on the visits already made in the run, so
// the second kind takes a full extra round.
class Customers : public RewardGame {
 protected:
  // Starts at level number 3 and waits for the bell.
  void UntilTheBellRings(DesktopAdMode mode) {
    Play(mode);
    DataManager::GetModle<Restaurant>().SetLevel(2);
    // The bell needs about three minutes, and the margin lets the state change before it is
    // checked.
    Seconds(181.5);
    ASSERT_EQ(home->m_CustomerState, CustomerState::Showing);
  }
  PanelCustomers* Shown() { return UIManager::GetUI<PanelCustomers>(); }
  // Reads through the shown window, so it may be called only while that window is open.
  std::string Text(const char* child) { return Shown()->GetText(child)->GetText(); }
  static std::string Key(const char* key) { return LanguageManager::GetText(key); }
};

TEST_F(Customers, TheInvitedTourGroupComesForFiveMinutesAfterAVideo) {
  UntilTheBellRings(DesktopAdMode::Watch);
  EXPECT_EQ(RunScript("tap PanelHome/Customer\nwait 0.2\n"), "");
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->m_CustomersType, CustomersType::Solitic) << "the first visit of a run";
  EXPECT_EQ(Text("Title"), Key("m_customer_5"));
  EXPECT_EQ(Text("AdLabel"), Key("m_customer_1"));
  EXPECT_EQ(Text("CloseLabel"), Key("m_customer_2"));
  EXPECT_EQ(Text("VisitorLabel"), Key("m_customer_7"));
  // "sure" stays hidden until a video has been watched; afterwards it replaces both other buttons,
  // leaving acceptance as the only button of the three.
  EXPECT_FALSE(Shown()->GetObject("sure")->ActiveSelf());

  EXPECT_EQ(RunScript("tap PanelCustomers/ad\nwait 0.5\n"), "");
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Text("Title"), Key("m_customer_6"));
  EXPECT_EQ(Shown()->GetImage("VisitorIcon")->Sprite(), "headicon_102");
  EXPECT_TRUE(Shown()->GetObject("sure")->ActiveSelf());
  EXPECT_FALSE(Shown()->GetObject("ad")->ActiveSelf());
  EXPECT_FALSE(Shown()->GetObject("close")->ActiveSelf());

  EXPECT_EQ(RunScript("tap PanelCustomers/sure\nwait 0.2\n"), "");
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(home->m_CustomerState, CustomerState::Running);
  // A tolerance of one second, because the countdown may already have ticked during the script's
  // wait.
  EXPECT_NEAR(PlayerInfo::Inst().CustomerTime(), 300, 1);
  const DGuest& guests = DataManager::GetModle<DGuest>();
  ASSERT_FALSE(guests.customerDatas.empty());
  // Guests are drawn while the event runs, and each must match an entry of customerDatas by id.
  // One ordinary guest among the four would fail the test.
  for (const GuestData& g : guests.GetRandomGuset(4)) {
    bool special = false;
    for (const GuestData& c : guests.customerDatas) special = special || c.id == g.id;
    EXPECT_TRUE(special) << "guest " << g.id << " arrives while the special guests run";
  }
  // One second more than the full 300, so the countdown reaches 0 and the bell goes back to
  // waiting.
  Seconds(301);
  EXPECT_EQ(PlayerInfo::Inst().CustomerTime(), 0);
  EXPECT_EQ(home->m_CustomerState, CustomerState::Cooling);
}

TEST_F(Customers, TheSecondVisitIsACrowdToWinOverAndCloseLetsThemGo) {
  UntilTheBellRings(DesktopAdMode::Watch);
  // Closing without a video uses up the first visit and restarts the wait; the next ring is then
  // the second visit of the run.
  EXPECT_EQ(RunScript("tap PanelHome/Customer\nwait 0.2\ntap PanelCustomers/close\nwait 0.2\n"), "");
  EXPECT_EQ(home->m_CustomerState, CustomerState::Cooling);
  Seconds(181);
  ASSERT_EQ(home->m_CustomerState, CustomerState::Showing);
  EXPECT_EQ(RunScript("tap PanelHome/Customer\nwait 0.2\n"), "");
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->m_CustomersType, CustomersType::Grab);
  EXPECT_EQ(Text("Title"), Key("m_customer_9"));
  EXPECT_EQ(Text("AdLabel"), Key("m_customer_3"));
  EXPECT_EQ(Text("CloseLabel"), Key("m_customer_4"));
  EXPECT_EQ(RunScript("tap PanelCustomers/ad\nwait 0.5\n"), "");
  EXPECT_EQ(Text("VisitorLabel"), Key("m_customer_8"));
  const std::string title = Text("Title");
  bool known = false;
  // The title is one of the twenty texts m_customer_10 to m_customer_29, so the test accepts any
  // of them instead of one fixed text.
  for (int i = 10; i < 30; ++i) known = known || title == Key(("m_customer_" + std::to_string(i)).c_str());
  EXPECT_TRUE(known) << title;
  const std::string icon = Shown()->GetImage("VisitorIcon")->Sprite();
  // Comparing as strings follows the numbers here because the names share a prefix and have three
  // digits each.
  EXPECT_TRUE(icon >= "headicon_103" && icon <= "headicon_107") << icon;
}

TEST_F(Customers, AFailedVideoBringsNobodyAndAnyCloseRestartsTheWait) {
  UntilTheBellRings(DesktopAdMode::Fail);
  EXPECT_EQ(RunScript("tap PanelHome/Customer\nwait 0.2\ntap PanelCustomers/ad\nwait 3\n"
                      "expect-active PanelCustomers/close\n"),
            "");
  EXPECT_EQ(PlayerInfo::Inst().CustomerTime(), 0);
  EXPECT_FALSE(Shown()->watched);
  // Another window closing everything: the bell does not stay silent for good.
  UIManager::CloseAllUIWindowExcept(true, {PanelHome::ClassName});
  EXPECT_EQ(home->m_CustomerState, CustomerState::Cooling);
  Seconds(181);
  EXPECT_EQ(home->m_CustomerState, CustomerState::Showing);
}

TEST_F(Customers, TheSecondsLeftSurviveARestart) {
  UntilTheBellRings(DesktopAdMode::Watch);
  EXPECT_EQ(RunScript("tap PanelHome/Customer\nwait 0.2\ntap PanelCustomers/ad\nwait 0.5\n"
                      "tap PanelCustomers/sure\nwait 0.2\n"),
            "");
  Seconds(100);
  // The actual value is kept for the comparison after the restart, so the tolerance of this check
  // is not added to the later one.
  const int left = PlayerInfo::Inst().CustomerTime();
  EXPECT_NEAR(left, 200, 1);
  // 3600 is far more than the 200 or so seconds left; were the time away charged to the event,
  // nothing would remain and the state could not be running.
  Restart(3600);
  // The launch bar takes a few seconds of the event on this start too.
  EXPECT_EQ(home->m_CustomerState, CustomerState::Running);
  EXPECT_NEAR(PlayerInfo::Inst().CustomerTime(), left, 8) << "the seconds left, not a fresh five minutes";
  EXPECT_TRUE(Shown() == nullptr);
  // The same icon the invited group had in the window, so the home screen restores the visitor's
  // look along with the time.
  EXPECT_EQ(home->GetImage("CustomerIcon")->Sprite(), "headicon_102");
}

}  // namespace
}  // namespace test
