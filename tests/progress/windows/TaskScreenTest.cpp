// The task bar and the task window, through the home screen's buttons and scripted taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "tests/progress/windows/ProgressGame.h"

namespace {

using test::ProgressGame;

// Follows the task chain from its first task, its second and its last, with taps on the home
// screen's bar and on the task window. Tests that need a later task either store Task_Index before
// Start or move the index afterwards, then assert the task's type so that a changed table fails
// early. Progress comes from the models and ActorHooks, and a short run of game time lets the bar
// catch up before its texts are read. The fill calculation is tested on its own, without a game.
class TaskScreen : public ProgressGame {};

TEST_F(TaskScreen, GoRoutesToTheStaffMemberAndGetPaysAndShowsTheNextTask) {
  // The first task of the chain: hire the first waiter.
  std::vector<std::string> routed;
  // Takes the place of opening the staff window: Go only records the id it was given, which is
  // compared with the task's target below.
  D_Task::Hooks().openStaff = [&](const std::string& id) { routed.push_back(id); };
  Start();
  ASSERT_NE(Bar(), nullptr) << "the home screen carries the task bar";
  EXPECT_TRUE(Shown("PanelTask")) << "a task is current";
  // A reference to the entry itself, so it still names the first task after the claim has moved
  // the chain on.
  const TaskHindle& first = *Chain().CurTask();
  ASSERT_EQ(first.data.type, TaskType::UnlockStaff);

  EXPECT_EQ(RunScript("tap PanelHome/Task\n"
                      "expect-active PanelTask/Go\n"
                      "expect-text PanelTask/Describe " + first.data.describe + "\n"
                      "expect-text PanelTask/Rate <color=#ff6200>0</color>/1\n"
                      "tap PanelTask/Go\n"
                      "wait 0.2\n"),
            "");
  EXPECT_EQ(routed, std::vector<std::string>{first.data.target}) << "Go opens the staff window on that member";
  EXPECT_EQ(UIManager::GetUI<PanelTask>(), nullptr) << "the task window made way";

  // The staff window hires the waiter; the bar turns to "Get" by itself.
  DataManager::GetModle<Staff>().data.Find(first.data.target)->SetLevel(0);
  const int64_t coins = PlayerInfo::Inst().Coin();
  eng::LogCapture log;
  EXPECT_EQ(RunScript("wait 1\n"
                      "expect-active PanelHome/PanelTask/PanelTask/Get\n"
                      "tap PanelHome/PanelTask/PanelTask/Get\n"
                      "wait 0.5\n"),
            "");
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins + first.data.currencyNum);
  EXPECT_EQ(eng::Prefs::GetInt("Task_Index", -1), 1) << "the claim is stored at once";
  const TaskHindle& second = Chain().data[1];
  EXPECT_EQ(Bar()->GetText("Describe")->GetText(), second.data.describe);
  EXPECT_EQ(Bar()->GetText("Rate")->GetText(), PanelTask::RateText(0, second.target));
  EXPECT_TRUE(Bar()->GetObject("Go")->ActiveSelf());
  EXPECT_FALSE(Bar()->GetObject("Get")->ActiveSelf());
}

TEST_F(TaskScreen, ServedTablesMoveTheBarAndTheServiceRouteOpensTheHall) {
  // Written before Start, so the chain begins at its second task without the first being claimed.
  eng::Prefs::SetInt("Task_Index", 1);  // "serve 3 tables"
  Start();
  const TaskHindle& task = *Chain().CurTask();
  ASSERT_EQ(task.data.type, TaskType::Service);
  // Moves away from the hall first; otherwise the room check after Go could pass without any move.
  RoomMgr::Inst->OpenRoom(Room::kitchen);
  EXPECT_EQ(RunScript("tap PanelHome/PanelTask/PanelTask/Go\nwait 1\n"), "");
  EXPECT_EQ(RoomMgr::Inst->curRoom, Room::HouseIn);

  ActorHooks::Inst().CompleteService();
  Seconds(1);
  EXPECT_EQ(Bar()->GetText("Rate")->GetText(), PanelTask::RateText(1, task.target));
  // Tapping "Go" or "Get" on a task that is not done pays nothing.
  const int64_t coins = PlayerInfo::Inst().Coin();
  // Called directly, since the refusal must hold in the method and not depend on the button being
  // hidden.
  Bar()->Btn_Get();
  EXPECT_EQ(PlayerInfo::Inst().Coin(), coins);
  EXPECT_EQ(Chain().TaskIndex(), 1);
}

// Served past its goal, the bar and the window read "3/3", and the reward is short ("+11K"),
// as every amount on the screens is.
TEST_F(TaskScreen, ATaskCountedPastItsGoalReadsDoneAndItsRewardIsShort) {
  eng::Prefs::SetInt("Task_Index", 1);  // "serve 3 tables"
  Start();
  const TaskHindle& task = *Chain().CurTask();
  ASSERT_EQ(task.data.type, TaskType::Service);
  ASSERT_EQ(task.target, 3);
  // Two more than the goal, so a text that was not capped would read 5/3.
  for (int i = 0; i < 5; ++i) ActorHooks::Inst().CompleteService();
  Seconds(1);
  EXPECT_EQ(Bar()->GetText("Rate")->GetText(), "<color=#ff6200>3</color>/3");
  EXPECT_EQ(RunScript("tap PanelHome/Task\nexpect-text PanelTask/Panel/Rate <color=#ff6200>3</color>/3\n"), "");
  for (const std::string& text : {Bar()->GetText("Reward")->GetText(),
                                  UIManager::GetUI<PanelTask>()->GetText("Reward")->GetText()}) {
    int run = 0, longest = 0;
    // Keeps the longest run of digits: "+11K" gives 2 and passes, while "+11000" gives 5 and
    // fails.
    for (char ch : text) longest = std::max(longest, run = (ch >= '0' && ch <= '9') ? run + 1 : 0);
    EXPECT_LT(longest, 4) << "the reward shows \"" << text << "\"";
    EXPECT_EQ(text.rfind("+", 0), 0u) << text;
  }
}

TEST_F(TaskScreen, ClaimingTheLastTaskClosesTheWindowHidesTheBarAndTheButtonTipsAllDone) {
  // The last task asks for level 20: the restaurant is there.
  Start();
  // Indexes start at zero, so the last task sits at the size minus one.
  Chain().SetTaskIndex(static_cast<int>(Chain().data.size()) - 1);
  const TaskHindle& last = *Chain().CurTask();
  ASSERT_EQ(last.data.type, TaskType::Level);
  // The task's target is a level number, while SetLevel counts from zero: target 20 needs
  // SetLevel(19).
  DataManager::GetModle<Restaurant>().SetLevel(last.target - 1);
  ASSERT_TRUE(last.IsComplete());

  EXPECT_EQ(RunScript("tap PanelHome/Task\n"
                      "expect-active PanelTask/Get\n"
                      "expect-active PanelTask/Check\n"
                      "tap PanelTask/Get\n"
                      "wait 0.5\n"),
            "");
  EXPECT_EQ(UIManager::GetUI<PanelTask>(), nullptr);
  EXPECT_FALSE(Shown("PanelTask")) << "the bar hides";
  EXPECT_FALSE(Chain().HasTask());
  // With no task left, the button must answer with the tip and open no window, which the next two
  // checks confirm.
  home->GetButton("Task")->Click();
  EXPECT_EQ(LastTip(), LanguageManager::GetText("rw_wc"));
  EXPECT_EQ(UIManager::GetUI<PanelTask>(), nullptr);
}

// Covers the plain share (1 of 4 is 0.25) and both ends: 5 of 3 is held at 1 and -2 of 5 at 0. A
// goal of 0 counts as full, so 0 of 0 gives 1 and not an undefined division.
TEST(TaskBarFill, DividesByTheGoalWithinZeroAndOne) {
  const struct {
    int rate, goal;
    float fill;
  } cases[] = {{0, 3, 0.0f}, {1, 4, 0.25f}, {5, 3, 1.0f}, {0, 0, 1.0f}, {-2, 5, 0.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(PanelTask::Fill(c.rate, c.goal), c.fill) << c.rate << "/" << c.goal;
}

}  // namespace
