// Renders the widget gallery offscreen, built in code and made from its template, and checks
// the pixels where a fault would show. The PNGs land in build/bin/screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/WidgetGallery.h"
#include "tests/engine/render/RenderRig.h"

namespace {

enum class Source { Code, Template };

class GalleryTest : public ::testing::TestWithParam<Source> {
 protected:
  void SetUp() override {
    const bool code = GetParam() == Source::Code;
    if (code) {
      gallery = eng::WidgetGallery::Build(r.engine.GetScene());
    } else {
      eng::RegisterEngineComponents();
      gallery = eng::Template::Instantiate(r.engine.GetScene(), "engine/WidgetGallery");
    }
    // Half a second in: the figure is mid-animation.
    for (int i = 0; i < 29; ++i) r.engine.Tick(1.0 / 60);
    frame = r.Step();
    std::string error;
    std::filesystem::create_directories("screens");
    const std::string path = code ? "screens/gallery.png" : "screens/gallery_template.png";
    ASSERT_TRUE(r.surface->SaveScreenshot(path, error)) << error;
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

  eng::LogCapture log;  // keeps the missing sprite's warning out of the test output
  rig::RenderRig r;
  eng::Node* gallery = nullptr;
  rig::Frame frame;
};

TEST_P(GalleryTest, FrameIsNotBlank) {
  std::set<uint32_t> colours;
  for (uint32_t p : frame.px) colours.insert(p & 0xffffff);
  EXPECT_GT(colours.size(), 500u) << "an all-background frame has a handful of colours";
}

TEST_P(GalleryTest, EveryLabelInksItsOwnRect) {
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

TEST_P(GalleryTest, QuarterRadialFillCoversTheBottomLeftQuarter) {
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

TEST_P(GalleryTest, MissingSpriteShowsMagenta) {
  eng::Node* node = gallery->Find("Sprites/Missing");
  const rig::Box box = r.PixelsOf(node);
  int magenta = 0;
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) magenta += (frame.At(x, y) & 0xffffff) == 0xff00ff;
  EXPECT_GT(magenta, box.Area() / 2);
}

INSTANTIATE_TEST_SUITE_P(Sources, GalleryTest, ::testing::Values(Source::Code, Source::Template),
                         [](const ::testing::TestParamInfo<Source>& info) {
                           return std::string(info.param == Source::Code ? "Code" : "Template");
                         });

}  // namespace
