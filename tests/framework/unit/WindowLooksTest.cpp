// The framework's windows drawn offscreen at the default window size (540 × 960), written to
// screens/framework/*.png for a look, with pixel checks where a fault would show.
#include <set>
#include <string>

#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Presentation.h"
#include "framework/panels/PanelLoading.h"
#include "framework/panels/PanelOpen.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

class WindowLooksTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    std::string error;
    ASSERT_TRUE(eng::Presentation::OpenOffscreen(engine(), 540, 960, error)) << error;
    ResPath::Init();
    LanguageManager::Init();
    UIManager::Init();
  }
  eng::SurfaceDisplay* Shoot(const std::string& name) {
    run().Step(3);
    std::string error;
    EXPECT_TRUE(eng::Screen::Of(engine()).CaptureNow("screens/framework/" + name + ".png", error)) << error;
    return dynamic_cast<eng::SurfaceDisplay*>(&eng::Screen::Of(engine()).GetDisplay());
  }
  // Distinct colours on a coarse grid: a blank or one-colour frame has very few.
  static size_t Colours(const eng::SurfaceDisplay* d) {
    std::set<uint32_t> seen;
    for (int y = 0; y < 960; y += 12)
      for (int x = 0; x < 540; x += 12) seen.insert(d->PixelAt(x, y));
    return seen.size();
  }
  static int Red(uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
  static int Green(uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }
  static int Blue(uint32_t p) { return static_cast<int>(p & 0xff); }
  static int Brightness(uint32_t p) { return Red(p) + Green(p) + Blue(p); }
};

TEST_F(WindowLooksTest, Launch) {
  PanelLaunch* launch = UIManager::OpenUIWindow<PanelLaunch>();
  launch->slider->SetFillAmount(0.6f);
  eng::SurfaceDisplay* d = Shoot("PanelLaunch");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(Colours(d), 40u);
  // The bar: filled (warm orange) left of 60 %, the dark track right of it, on the bar's row.
  const eng::Rect bar = launch->slider->GetNode()->WorldRect();
  const int row = 960 - static_cast<int>(bar.Center().y / 2);
  const uint32_t filled = d->PixelAt(static_cast<int>((bar.x + bar.width * 0.3f) / 2), row);
  const uint32_t empty = d->PixelAt(static_cast<int>((bar.x + bar.width * 0.9f) / 2), row);
  EXPECT_GT(Red(filled), 200);
  EXPECT_GT(Brightness(filled), Brightness(empty) + 150);
}

TEST_F(WindowLooksTest, LoadingOverATip) {
  UIManager::OpenUIWindow<PanelLaunch>();
  UIManager::OpenUIWindow<PanelLoading>();
  Tips::ShowTips(LanguageManager::GetText("gg_sb"));
  RunFor(0.3, 0.02);
  eng::SurfaceDisplay* d = Shoot("PanelLoading");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(Colours(d), 20u);
  // The shade darkens the launch screen behind it at the corners.
  EXPECT_LT(Brightness(d->PixelAt(20, 20)), 400);
}

TEST_F(WindowLooksTest, OpeningStory) {
  PanelOpen* open = UIManager::OpenUIWindow<PanelOpen>();
  open->StartAnim(nullptr);
  open->Btn_Click();  // the whole text
  eng::SurfaceDisplay* d = Shoot("PanelOpen");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(Colours(d), 30u);
  // Curtains at both edges (deep red), the story panel in the middle (light).
  EXPECT_GT(Red(d->PixelAt(15, 480)), 150);
  EXPECT_LT(Green(d->PixelAt(15, 480)), 90);
  EXPECT_GT(Red(d->PixelAt(525, 480)), 150);
  EXPECT_GT(Brightness(d->PixelAt(270, 200)), 600);
}

TEST_F(WindowLooksTest, NetworkNotice) {
  GUtil::SetReachabilityProbe([] { return false; });
  PoolManager::CreateObject("NetworkPanel", nullptr, true);
  eng::SurfaceDisplay* d = Shoot("NetworkPanel");
  ASSERT_NE(d, nullptr);
  EXPECT_GT(Colours(d), 15u);
}

}  // namespace
