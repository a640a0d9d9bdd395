// Renders the widget gallery offscreen and checks the pixels where a fault would show.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetGallery.h"
#include "tests/engine/render/RenderRig.h"

namespace {

class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SpriteCatalog::Reset();  // missing names are reported once per catalogue
    gallery = eng::WidgetGallery::Build(r.engine.GetScene());
    frame = r.Step();
    std::string error;
    std::filesystem::create_directories("screens");
    ASSERT_TRUE(r.surface->SaveScreenshot("screens/gallery.png", error)) << error;
  }

  // The frame with one node switched off, to see what it alone contributed.
  rig::Frame Without(const char* path) {
    eng::Node* n = gallery->Find(path);
    n->SetActive(false);
    r.engine.Tick(0.0);
    rig::Frame f = r.Snapshot();
    n->SetActive(true);
    return f;
  }

  eng::LogCapture log;
  rig::RenderRig r;
  eng::Node* gallery = nullptr;
  rig::Frame frame;
};

TEST_F(GalleryTest, FrameIsNotBlank) {
  std::set<uint32_t> colours;
  for (uint32_t p : frame.px) colours.insert(p & 0xffffff);
  EXPECT_GT(colours.size(), 500u) << "an all-background frame has a handful of colours";
}

TEST_F(GalleryTest, EveryLabelInksItsOwnRect) {
  for (const std::string& path : eng::WidgetGallery::LabelPaths()) {
    SCOPED_TRACE(path);
    eng::Node* label = gallery->Find(path);
    ASSERT_NE(label, nullptr);
    const rig::Frame off = Without(path.c_str());
    const rig::Box box = r.PixelsOf(label);
    const int inside = rig::Changed(frame, off, box);
    EXPECT_GT(inside, box.Area() / 50) << "too few text pixels inside the label's rect";
    // Text stays in its rect (a pixel of slack for antialiasing at the edges).
    const int everywhere = rig::Changed(frame, off, rig::Whole(frame));
    const int inGrown = rig::Changed(frame, off, {box.x0 - 2, box.y0 - 2, box.x1 + 2, box.y1 + 2});
    EXPECT_EQ(everywhere, inGrown) << "text drawn outside its rect";
  }
}

TEST_F(GalleryTest, QuarterRadialFillCoversTheBottomLeftQuarter) {
  eng::Node* node = gallery->Find(eng::WidgetGallery::kQuarterFill);
  ASSERT_NE(node, nullptr);
  const rig::Frame off = Without(eng::WidgetGallery::kQuarterFill);
  const rig::Box box = r.PixelsOf(node);
  // The disc fills the rect's inscribed circle; a quarter of it is pi/16 of the box.
  const int covered = rig::Changed(frame, off, box);
  const double expected = 3.14159265 / 16.0 * box.Area();
  EXPECT_NEAR(covered, expected, expected * 0.12);
  // From the bottom, clockwise: the quadrant between six and nine o'clock.
  const int mx = (box.x0 + box.x1) / 2, my = (box.y0 + box.y1) / 2;
  EXPECT_GT(rig::Changed(frame, off, {box.x0, my, mx, box.y1}), covered * 9 / 10);
}

TEST_F(GalleryTest, MissingSpriteShowsMagentaAndIsLogged) {
  eng::Node* node = gallery->Find("Sprites/Missing");
  const rig::Box box = r.PixelsOf(node);
  int magenta = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) magenta += (frame.At(x, y) & 0xffffff) == 0xff00ff;
  EXPECT_GT(magenta, box.Area() / 2);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "gallery/no_such_sprite"));
}

}  // namespace
