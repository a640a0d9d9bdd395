// The tour as it is drawn: a few steps rendered at 540 x 960 and written to
// screens/guide_*.png beside the test program. The target of a forced step is lifted out of
// the dark overlay: it draws brighter than the darkened screen around it.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "tests/ui/guide/GuideTour.h"

namespace {

using test::GuideTour;

int Brightness(uint32_t px) { return static_cast<int>(((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF)); }

TEST_F(GuideTour, TheTargetOfAForcedStepShowsThroughTheDarkScreen) {
  StartGuided(true);
  ASSERT_NE(display, nullptr);
  PlayerInfo::Inst().CoinDeal(200000, Currency::Coin);  // no waits for coins: only the looks matter here
  const std::set<int> shots = {0, 2, 4, 9, 18, 22, 34, 37, 41};
  std::set<std::pair<std::string, int>> seen;
  std::set<int> taken;
  for (int k : shots) {
    ASSERT_TRUE(Follow(
        [k] {
          const auto cur = GuideMgr::Inst().Current();
          const GuideItem* step = GuideMgr::Step("Level", k);
          return cur == std::pair<std::string, int>{"Level", k} &&
                 (step->forcePathInHierarchy.empty() || GuideMgr::Inst().ForcedTarget());
        },
        seen))
        << "Level step " << k;
    Seconds(3);  // the tip typed out, the view scrolled
    eng::Screen::Of(*engine).RenderFrame();
    std::string error;
    EXPECT_TRUE(eng::Screen::Of(*engine).CaptureNow("screens/guide_step" + std::to_string(k) + ".png", error))
        << error;
    taken.insert(k);
    eng::Node* target = Mgr().ForcedTarget();
    if (!target) continue;
    const eng::Viewport& v = display->View();
    const eng::Vec2 c = target->WorldRect().Center();
    const uint32_t lifted = display->PixelAt(static_cast<int>(v.ToPixelX(c.x)), static_cast<int>(v.ToPixelY(c.y)));
    // The darkened screen: the overlay's own corner, away from every highlight.
    const uint32_t dark = display->PixelAt(20, 480);
    EXPECT_GT(Brightness(lifted), Brightness(dark)) << "Level step " << k << ": " << target->Name();
  }
  EXPECT_EQ(taken, shots);
}

}  // namespace
