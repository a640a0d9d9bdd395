/*
 * Drives buttons and toggles through simulated pointer events and direct calls, then checks what
 * their handlers saw. The tests share one fixture: boxes are placed in canvas units, a tap presses
 * and releases with a frame after each, and handlers write into local counters or logs. Order
 * matters in the logs, since they pin down both which handlers ran and in what sequence.
 */
#include <string>
#include <vector>

#include "engine/interact/Button.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/widgets/CanvasGroup.h"
#include "tests/engine/interact/UiFixture.h"

namespace eng {
namespace {

using ButtonTest = UiFixture;
using ToggleTest = UiFixture;

TEST_F(ButtonTest, ClicksRunHandlersAndSoundOnlyWhenInteractable) {
  Node* node = Box("Btn_Buy", 100, 100, 300, 120);
  auto* button = node->AddComponent<Button>();
  button->clickSound = "button";
  std::vector<std::string> sounds;
  Button::SetSoundHook([&](const std::string& s) { sounds.push_back(s); });
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  Tap(CentreOf(node));
  EXPECT_EQ(clicks, 1);
  // Two taps follow that must not count: one with the button's own switch off, one with that
  // switch on again but the canvas group off. The count therefore stays at 1 until both are on.
  button->SetInteractable(false);
  Tap(CentreOf(node));
  button->SetInteractable(true);
  auto* group = canvas->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(CentreOf(node));
  EXPECT_EQ(clicks, 1) << "neither its own switch nor a group above may be off";
  group->SetInteractable(true);
  Tap(CentreOf(node));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(sounds, (std::vector<std::string>{"button", "button"}));
  // The hook is set on the class, not on this button, and holds a reference to the local vector,
  // so it is reset before that vector goes out of scope.
  Button::ResetSoundHook();
}

TEST_F(ButtonTest, PressScaleHoldsWhilePressedAndComesBack) {
  Node* node = Box("Btn", 100, 100, 200, 200);
  node->SetLocalScale(2);
  node->AddComponent<Button>()->pressScale = 0.9f;
  events.OnPointerDown(0, 200, 200);
  run.Step();
  // The press scale multiplies the node's own scale: 2 x 0.9 = 1.8. Starting from 2 rather than 1
  // shows that release restores the earlier scale instead of setting 1.
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1.8f);
  events.OnPointerUp(0, 200, 200);
  run.Step();
  EXPECT_FLOAT_EQ(node->LocalScale().x, 2.0f);
}

TEST_F(ButtonTest, HandlersMayRemoveThemselvesAndAddOthersDuringAClick) {
  Node* node = Box("Btn", 0, 0, 200, 200);
  auto* button = node->AddComponent<Button>();
  std::vector<std::string> calls;
  // Declared before Add because the handler captures it by reference and reads the id only when
  // clicked, after the assignment has happened.
  HandlerList<>::Id once = 0;
  once = button->onClick.Add([&] {
    calls.push_back("once");
    button->onClick.Remove(once);
    button->onClick.Add([&] { calls.push_back("added"); });
  });
  button->onClick.Add([&] { calls.push_back("always"); });
  button->Click();
  button->Click();
  // The first click gives "once", "always": removing the running handler does not skip the next
  // one, and the one added meanwhile waits. The second click gives "always", "added".
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "always", "always", "added"}));
}

TEST_F(ToggleTest, AGroupKeepsOneTabOnAndNotifiesInOrder) {
  Node* bar = canvas->CreateChild("Tabs");
  auto* group = bar->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    // The tabs start at x = 100, 400 and 700 and are 250 wide, so a 50 unit gap keeps each tap on
    // one tab.
    Node* n = Box("Tab" + std::to_string(i), 100.0f + 300 * i, 100, 250, 100, bar);
    Node* lit = n->CreateChild("On");
    auto* t = n->AddComponent<Toggle>();
    t->graphic = lit;
    t->SetGroup(group);
    t->onValueChanged.Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
    tabs.push_back(t);
  }
  tabs[0]->SetIsOn(true);
  Tap(CentreOf(tabs[2]->GetNode()));
  // The tab going off is notified before the one coming on, so a listener does not hear of two
  // tabs on at once.
  EXPECT_EQ(log, (std::vector<std::string>{"0 on", "0 off", "2 on"}));
  EXPECT_EQ(group->ActiveToggle(), tabs[2]);
  EXPECT_FALSE(tabs[0]->GetNode()->Find("On")->ActiveSelf());
  EXPECT_TRUE(tabs[2]->GetNode()->Find("On")->ActiveSelf());

  log.clear();
  Tap(CentreOf(tabs[2]->GetNode()));
  EXPECT_TRUE(tabs[2]->IsOn()) << "the last tab on stays on";
  // The refused tap above must also stay silent: the log was cleared before it and ends up holding
  // just the "2 off" from the tap after this line.
  group->allowSwitchOff = true;
  Tap(CentreOf(tabs[2]->GetNode()));
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(log, (std::vector<std::string>{"2 off"}));

  log.clear();
  tabs[1]->SetIsOnWithoutNotify(true);
  tabs[0]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tabs[1]->IsOn()) << "switching on without notifying still keeps the group to one";
}

TEST_F(ToggleTest, ADisabledToggleLeavesItsGroup) {
  Node* bar = canvas->CreateChild("Tabs");
  auto* group = bar->AddComponent<ToggleGroup>();
  auto* a = Box("A", 0, 0, 100, 100, bar)->AddComponent<Toggle>();
  auto* b = Box("B", 200, 0, 100, 100, bar)->AddComponent<Toggle>();
  a->SetGroup(group);
  b->SetGroup(group);
  a->SetIsOn(true);
  // Deactivating the node is enough to leave the group, at once and without a frame; the node is
  // destroyed only afterwards.
  b->GetNode()->SetActive(false);
  EXPECT_EQ(group->Toggles().size(), 1u);
  b->GetNode()->Destroy();
  run.Step();
  a->SetIsOn(true);
  EXPECT_EQ(group->ActiveToggle(), a);
}

}  // namespace
}  // namespace eng
