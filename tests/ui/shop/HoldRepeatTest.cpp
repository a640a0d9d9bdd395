// Press-and-hold on a purchase button: the repeats, the tap, and the click a hold swallows.
#include <string>

#include "engine/interact/Button.h"
#include "tests/engine/interact/UiFixture.h"
#include "ui/shop/HoldRepeat.h"

namespace {

class HoldRepeatTest : public eng::UiFixture {
 protected:
  void SetUp() override {
    node = Box("Upgrade", 100, 100, 300, 120);
    button = node->AddComponent<eng::Button>();
    hold = node->AddComponent<HoldRepeat>();
    hold->delay = 0.4f;  // the dish window's rhythm: four a second after 0.4 s
    hold->interval = 0.25f;
    hold->action = [this] {
      ++actions;
      return actions < limit;
    };
    button->onClick.Add([this] { hold->Tap(); });
  }
  // Presses, keeps the finger down for `seconds`, lifts.
  void Hold(double seconds) {
    const eng::Vec2 p = CentreOf(node);
    events.OnPointerDown(0, p.x, p.y);
    run.Step();
    run.RunSeconds(seconds);
    events.OnPointerUp(0, p.x, p.y);
    run.Step();
  }
  eng::Node* node = nullptr;
  eng::Button* button = nullptr;
  HoldRepeat* hold = nullptr;
  int actions = 0;
  int limit = 1000;
};

TEST_F(HoldRepeatTest, AHoldRepeatsAfterItsDelayUntilItsActionStopsItAndATapActsOnce) {
  struct Case {
    double held;
    int limit;
    int actions;
  };
  // Repeats at 0.4 s, then every 0.25 s; a press shorter than the delay is a tap.
  const Case cases[] = {{0.1, 1000, 1}, {0.3, 1000, 1}, {1.0, 1000, 3}, {2.0, 1000, 7}, {2.0, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("held " + std::to_string(c.held) + " s, stopping after " + std::to_string(c.limit));
    actions = 0;
    limit = c.limit;
    Hold(c.held);
    EXPECT_EQ(actions, c.actions);
    EXPECT_FALSE(hold->Holding());
  }
  actions = 0;
  Tap(CentreOf(node));
  EXPECT_EQ(actions, 1) << "the tap after a hold is a tap again";
}

TEST_F(HoldRepeatTest, SwitchingTheButtonOffEndsTheHold) {
  const eng::Vec2 p = CentreOf(node);
  events.OnPointerDown(0, p.x, p.y);
  run.Step();
  run.RunSeconds(0.5);
  EXPECT_EQ(actions, 1);
  node->SetActive(false);  // the dish reached its top level: the button goes
  run.RunSeconds(1.0);
  node->SetActive(true);
  run.RunSeconds(1.0);
  EXPECT_EQ(actions, 1);
  events.OnPointerUp(0, p.x, p.y);
  run.Step();
}

}  // namespace
