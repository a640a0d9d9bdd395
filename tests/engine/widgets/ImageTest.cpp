// Image drawing: mirroring, fills, nine-slicing, native size, placeholders.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/Image.h"
#include "tests/engine/render/RenderRig.h"

namespace {

// Left half red, right half blue: any mirroring or misplaced fill shows in the colours.
constexpr const char* kHalves = R"({"sprites": {
  "test/halves": {"size": [100, 100], "layers": [
    {"shape": "rect", "fill": "#FF0000", "rect": [0, 0, 50, 100]},
    {"shape": "rect", "fill": "#0000FF", "rect": [50, 0, 50, 100]}]},
  "test/panel": {"size": [100, 100], "slice": 20, "layers": [
    {"shape": "rect", "fill": "#00FF00"},
    {"shape": "rect", "fill": "#000000", "inset": 20}]}
}})";

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::SpriteCatalog::Reset();
    std::vector<std::string> problems;
    eng::SpriteCatalog::Inst().LoadText(kHalves, "test", problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
  }
  void TearDown() override { eng::SpriteCatalog::Reset(); }

  // An image centred at canvas (540, 960), 400 x 400 units (200 px at the default scale).
  eng::Image* Place(const char* sprite, float w = 400, float h = 400) {
    eng::Node* n = r.Canvas()->CreateChild("Image");
    n->SetSizeDelta({w, h});
    eng::Image* img = n->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    return img;
  }
  static bool Red(uint32_t p) { return rig::Channel(p, 16) > 200 && rig::Channel(p, 0) < 60; }
  static bool Blue(uint32_t p) { return rig::Channel(p, 0) > 200 && rig::Channel(p, 16) < 60; }

  rig::RenderRig r;
};

TEST_F(ImageTest, NegativeScaleMirrors) {
  eng::Image* img = Place("test/halves");
  rig::Frame f = r.Step();
  const rig::Box b = r.PixelsOf(img->GetNode());
  const int y = (b.y0 + b.y1) / 2;
  EXPECT_TRUE(Red(f.At(b.x0 + 20, y)));
  EXPECT_TRUE(Blue(f.At(b.x1 - 20, y)));
  img->GetNode()->SetLocalScale(eng::Vec3{-1, 1, 1});
  f = r.Step();
  EXPECT_TRUE(Blue(f.At(b.x0 + 20, y))) << std::hex << f.At(b.x0 + 20, y);
  EXPECT_TRUE(Red(f.At(b.x1 - 20, y)));
}

}  // namespace
