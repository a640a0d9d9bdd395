// Image drawing: mirroring, fills, nine-slicing, native size, placeholders.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/UiRenderer.h"
#include "tests/engine/render/RenderRig.h"

namespace {

// Left half red, right half blue: any mirroring or misplaced fill shows in the colours.
constexpr const char* kHalves = R"({"sprites": {
  "test/halves": {"size": [100, 100], "layers": [
    {"shape": "rect", "fill": "#FF0000", "rect": [0, 0, 50, 100]},
    {"shape": "rect", "fill": "#0000FF", "rect": [50, 0, 50, 100]}]},
  "test/stripes": {"size": [100, 100], "layers": [
    {"shape": "rect", "fill": "#FFFFFF"},
    {"shape": "rect", "fill": "#000000", "rect": [10, 0, 1, 100]},
    {"shape": "rect", "fill": "#000000", "rect": [30, 0, 2, 100]},
    {"shape": "rect", "fill": "#FF0000", "rect": [50, 40, 3, 3]},
    {"shape": "ellipse", "fill": "#0000FF", "rect": [60, 60, 30, 30]}]},
  "test/red": {"size": [10, 10], "layers": [{"shape": "rect", "fill": "#FF0000"}]},
  "test/solid_button": {"size": [240, 110], "slice": [44, 40, 44, 48], "layers": [{"shape": "rect", "fill": "#00FF00"}]},
  "test/panel": {"size": [100, 100], "slice": 20, "layers": [
    {"shape": "rect", "fill": "#00FF00"},
    {"shape": "rect", "fill": "#000000", "inset": 20}]}
}})";

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rig::LoadArt(kHalves));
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

  // A node scaled by `scale` holding an image of `w` x `h` units.
  eng::Image* PlaceScaled(const char* sprite, eng::Vec3 scale, float w = 400, float h = 400) {
    eng::Node* holder = r.Canvas()->CreateChild("Holder");
    holder->SetLocalScale(scale);
    eng::Node* n = holder->CreateChild("Image");
    n->SetSizeDelta({w, h});
    eng::Image* img = n->AddComponent<eng::Image>();
    img->SetSprite(sprite);
    return img;
  }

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

namespace {

struct FillCase {
  const char* name;
  eng::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  // Expected share of each quadrant drawn: top-left, top-right, bottom-left, bottom-right.
  float quadrants[4];
};

class ImageFillTest : public ImageTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, DrawsTheRightPartOfTheRect) {
  const FillCase& c = GetParam();
  eng::Image* img = Place("");  // a solid white rect shows the filled area alone
  img->SetColor(eng::Color::Black());
  img->GetNode()->SetActive(false);
  const rig::Frame empty = r.Step();
  img->GetNode()->SetActive(true);
  img->SetType(eng::ImageType::Filled);
  img->SetFillMethod(c.method);
  img->SetFillOrigin(c.origin);
  img->SetFillClockwise(c.clockwise);
  img->SetFillAmount(c.amount);
  const rig::Frame f = r.Step();
  const rig::Box b = r.PixelsOf(img->GetNode());
  const int mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
  const rig::Box quads[4] = {{b.x0, b.y0, mx, my}, {mx, b.y0, b.x1, my}, {b.x0, my, mx, b.y1}, {mx, my, b.x1, b.y1}};
  for (int q = 0; q < 4; ++q) {
    const float share = static_cast<float>(rig::Changed(f, empty, quads[q])) / static_cast<float>(quads[q].Area());
    EXPECT_NEAR(share, c.quadrants[q], 0.03f) << "quadrant " << q;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft", eng::FillMethod::Horizontal, 0, true, 0.5f, {1, 0, 1, 0}},
        FillCase{"HorizontalFromRight", eng::FillMethod::Horizontal, 1, true, 0.25f, {0, 0.5f, 0, 0.5f}},
        FillCase{"VerticalFromBottom", eng::FillMethod::Vertical, 0, true, 0.5f, {0, 0, 1, 1}},
        FillCase{"VerticalFromTop", eng::FillMethod::Vertical, 1, true, 0.75f, {1, 1, 0.5f, 0.5f}},
        FillCase{"RadialBottomClockwise", eng::FillMethod::Radial360, 0, true, 0.25f, {0, 0, 1, 0}},
        FillCase{"RadialLeftClockwiseHalf", eng::FillMethod::Radial360, 3, true, 0.5f, {1, 1, 0, 0}},
        FillCase{"RadialTopCounterClockwise", eng::FillMethod::Radial360, 2, false, 0.25f, {1, 0, 0, 0}},
        FillCase{"RadialRightClockwiseThreeQuarters", eng::FillMethod::Radial360, 1, true, 0.75f, {1, 0, 1, 1}},
        FillCase{"RadialEighth", eng::FillMethod::Radial360, 2, true, 0.125f, {0, 0.5f, 0, 0}},
        FillCase{"Empty", eng::FillMethod::Radial360, 0, true, 0.0f, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST_F(ImageTest, SlicedCornersKeepTheirSizeWhenStretched) {
  // Border 20 units = 10 px at this scale; a plain stretch to 800 wide would make it 80 units.
  eng::Image* img = Place("test/panel", 800, 200);
  img->SetType(eng::ImageType::Sliced);
  const rig::Frame f = r.Step();
  const rig::Box b = r.PixelsOf(img->GetNode());
  const int y = (b.y0 + b.y1) / 2;
  auto green = [](uint32_t p) { return rig::Channel(p, 8) > 200 && rig::Channel(p, 16) < 60; };
  auto black = [](uint32_t p) { return rig::Channel(p, 8) < 40 && rig::Channel(p, 16) < 40; };
  EXPECT_TRUE(green(f.At(b.x0 + 4, y)));
  EXPECT_TRUE(black(f.At(b.x0 + 16, y))) << "left border wider than its slice";
  EXPECT_TRUE(green(f.At(b.x1 - 5, y)));
  EXPECT_TRUE(black(f.At(b.x1 - 16, y)));
  EXPECT_TRUE(green(f.At((b.x0 + b.x1) / 2, b.y0 + 4)));
  EXPECT_TRUE(black(f.At((b.x0 + b.x1) / 2, b.y0 + 16)));
}

TEST_F(ImageTest, SetNativeSizeTakesTheRecipeSize) {
  eng::Image* img = Place("test/halves", 300, 40);
  img->SetNativeSize();
  EXPECT_EQ(img->GetNode()->Size(), eng::Vec2(100, 100));
  eng::Image* unknown = Place("test/unknown", 300, 40);
  unknown->SetNativeSize();
  EXPECT_EQ(unknown->GetNode()->Size(), eng::Vec2(300, 40));
}

TEST_F(ImageTest, UnknownSpriteIsMagentaAndLoggedOnce) {
  eng::LogCapture log;
  eng::Image* a = Place("test/unknown", 200, 200);
  eng::Image* b = Place("test/unknown", 120, 120);
  b->GetNode()->SetAnchoredPosition({0, 400});
  rig::Frame f = r.Step();
  f = r.Step();
  EXPECT_TRUE(a->ShowsPlaceholder());
  EXPECT_TRUE(b->ShowsPlaceholder());
  const rig::Box box = r.PixelsOf(a->GetNode());
  EXPECT_EQ(f.At(box.x0 + 5, (box.y0 + box.y1) / 2) & 0xffffff, 0xff00ffu);
  int lines = 0;
  for (const eng::LogEntry& e : log.Entries()) lines += e.text.find("test/unknown") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(ImageTest, OverridePngReplacesTheRecipe) {
  const std::string dir = ::testing::TempDir() + "override_test";
  eng::Bitmap yellow(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) yellow.At(x, y) = {1, 1, 0, 1};
  std::string error;
  ASSERT_TRUE(yellow.SavePng(dir + "/test/halves.png", error)) << error;
  eng::SpriteCatalog::Inst().SetOverrideFolder(dir);
  eng::Image* img = Place("test/halves");
  const rig::Frame f = r.Step();
  const rig::Box b = r.PixelsOf(img->GetNode());
  const uint32_t p = f.At(b.x0 + 20, (b.y0 + b.y1) / 2);
  EXPECT_GT(rig::Channel(p, 16), 200);
  EXPECT_GT(rig::Channel(p, 8), 200);
  EXPECT_LT(rig::Channel(p, 0), 60);
  {
    eng::Vec2 size;
    ASSERT_TRUE(img->NativeSize(size));
    EXPECT_EQ(size, eng::Vec2(100, 100)) << "the recipe's size stays, so layouts do not move";
  }
}

// Art is made at the size it has on screen, whatever scales the nodes above it: a room scaled
// into its parent, a figure at 0.7, mirrored or turned. So it lands 1:1 on the pixels: the
// frame is the one an unscaled image of the drawn size gives, not a bigger picture shrunk.
TEST_F(ImageTest, ArtIsMadeAtTheSizeTheNodeChainDrawsIt) {
  struct Case {
    const char* name;
    eng::Vec3 scale;
    float degrees;
    bool compareFrame;  // upright and unmirrored: the same frame as an unscaled image
  };
  const Case cases[] = {{"half", {0.5f, 0.5f, 1}, 0, true},
                        {"figure", {0.7f, 0.7f, 1}, 0, true},
                        {"grown", {1.6f, 1.6f, 1}, 0, true},
                        {"squashed", {0.5f, 0.8f, 1}, 0, true},
                        {"mirrored", {-0.7f, 0.7f, 1}, 0, false},
                        {"flipped", {0.5f, -0.5f, 1}, 0, false},
                        {"turned", {0.5f, 0.5f, 1}, 90, false}};
  for (const Case& c : cases) {
    rig::RenderRig scaled;
    eng::Node* holder = scaled.Canvas()->CreateChild("Holder");
    holder->SetLocalScale(c.scale);
    holder->SetLocalRotation(c.degrees);
    eng::Node* n = holder->CreateChild("Image");
    n->SetSizeDelta({400, 400});
    eng::Image* img = n->AddComponent<eng::Image>();
    img->SetSprite("test/stripes");
    const rig::Frame f = scaled.Step();
    ASSERT_TRUE(img->Texture()) << c.name;
    const float px = scaled.Context().Scale();
    EXPECT_EQ(img->Texture()->width, static_cast<int>(std::lround(400 * std::fabs(c.scale.x) * px))) << c.name;
    EXPECT_EQ(img->Texture()->height, static_cast<int>(std::lround(400 * std::fabs(c.scale.y) * px))) << c.name;
    if (!c.compareFrame) continue;
    rig::RenderRig plain;
    eng::Node* m = plain.Canvas()->CreateChild("Image");
    m->SetSizeDelta({400 * c.scale.x, 400 * c.scale.y});
    m->AddComponent<eng::Image>()->SetSprite("test/stripes");
    const rig::Frame expected = plain.Step();
    int differing = 0;
    for (size_t i = 0; i < f.px.size(); ++i) differing += f.px[i] != expected.px[i];
    EXPECT_EQ(differing, 0) << c.name;
  }
}

// A nine-sliced picture under a scaled node is made at its native size times that scale: its
// borders are drawn at their scaled size with crisp edges, not a small picture stretched.
TEST_F(ImageTest, SlicedBordersUnderAScaledNodeAreMadeAtTheirDrawnSize) {
  eng::Image* img = PlaceScaled("test/panel", {2, 2, 1}, 400, 200);
  img->SetType(eng::ImageType::Sliced);
  const rig::Frame f = r.Step();
  ASSERT_TRUE(img->Texture());
  EXPECT_EQ(img->Texture()->width, 100) << "native 100 units, scaled 2, at 0.5 px a unit";
  // Border 20 units, scaled 2: 20 px at this canvas scale, every one of them pure green.
  const rig::Box b = r.PixelsOf(img->GetNode());
  const int y = (b.y0 + b.y1) / 2;
  for (int x = b.x0; x < b.x0 + 20; ++x) EXPECT_EQ(f.At(x, y) & 0xffffff, 0x00ff00u) << "x " << x - b.x0;
  EXPECT_EQ(f.At(b.x0 + 20, y) & 0xffffff, 0x000000u);
  EXPECT_EQ(f.At(b.x1 - 20, y) & 0xffffff, 0x00ff00u);
  EXPECT_EQ(f.At(b.x1 - 21, y) & 0xffffff, 0x000000u);
}

// A nine-sliced button that pulses keeps its picture and its pieces meet at every scale of the
// pulse: no pixel inside it shows what lies behind (a piece drawn at its picture's width, a
// pixel off where its neighbour begins, left a seam).
TEST_F(ImageTest, SlicedPiecesMeetWithoutASeamThroughoutAPulse) {
  Place("test/red", 1080, 1920);  // what a seam would show, drawn afresh every frame
  eng::Image* img = PlaceScaled("test/solid_button", {1, 1, 1}, 380, 140);
  img->SetType(eng::ImageType::Sliced);
  eng::Node* holder = img->GetNode()->Parent();
  for (int i = 0; i < 31; ++i) r.Step();
  auto green = [](uint32_t p) { return rig::Channel(p, 8) > 200; };
  int seams = 0, frames = 0;
  for (int i = 0; i <= 60; ++i)
    for (int shift = 0; shift < 4; ++shift) {  // quarter pixels: where the edges fall between pixels
      const float s = 1.0f + 0.06f * static_cast<float>(i) / 60.0f;
      holder->SetLocalScale(eng::Vec3{s, s, 1});
      holder->SetAnchoredPosition({210 + 0.5f * static_cast<float>(shift), -590 + 0.5f * static_cast<float>(shift)});
      const rig::Frame f = r.Step();
      ++frames;
      const rig::Box b = r.PixelsOf(img->GetNode());
      // Inside its box by two pixels: across the middle, near the top, and down the middle.
      for (int x = b.x0 + 2; x < b.x1 - 2; ++x) seams += !green(f.At(x, (b.y0 + b.y1) / 2));
      for (int x = b.x0 + 2; x < b.x1 - 2; ++x) seams += !green(f.At(x, b.y0 + 4));
      for (int y = b.y0 + 2; y < b.y1 - 2; ++y) seams += !green(f.At((b.x0 + b.x1) / 2, y));
    }
  EXPECT_EQ(seams, 0) << "pixels of the background inside the button, over " << frames << " frames";
}

// A scale that animates costs a few pictures, not one a frame: a pop from nothing to full
// size makes a handful, then one of the exact size once it is still; a steady pulse around
// the rest size makes none.
TEST_F(ImageTest, AnAnimatedScaleCostsAFewPictures) {
  eng::Image* img = PlaceScaled("test/stripes", {0, 0, 1});
  eng::Node* holder = img->GetNode()->Parent();
  const eng::RenderStats& stats = r.Context().Stats();
  for (int i = 1; i <= 30; ++i) {
    const float s = static_cast<float>(i) / 30.0f;
    holder->SetLocalScale(eng::Vec3{s, s, 1});
    r.Step();
  }
  EXPECT_LE(stats.spriteRasterizations, 6) << "growing from nothing";
  EXPECT_GE(stats.spriteRasterizations, 2);
  for (int i = 0; i < 31; ++i) r.Step();
  ASSERT_TRUE(img->Texture());
  EXPECT_EQ(img->Texture()->width, 200) << "exact once still";
  const int64_t settled = stats.spriteRasterizations;
  for (int i = 0; i < 240; ++i) {
    const float s = 1.0f + 0.06f * std::sin(static_cast<float>(i) * 0.2f);
    holder->SetLocalScale(eng::Vec3{s, s, 1});
    r.Step();
  }
  EXPECT_EQ(stats.spriteRasterizations, settled) << "a pulse keeps its picture";
}

// A screen waiting at alpha 0 behind another (the home screen under the launch window) has its
// art made ahead, so the frame that reveals it rasterises nothing; the budget bounds it.
TEST_F(ImageTest, ArtUnderATransparentGroupIsMadeAheadWithinTheBudget) {
  struct Case {
    double budget;
    bool asked;  // the group asks for its art ahead
    bool madeAhead;
  };
  for (const Case c : {Case{0.004, true, true}, Case{0.0, true, false}, Case{0.004, false, false}}) {
    rig::RenderRig rig;
    eng::UiRenderer::Of(rig.engine).SetPrepareBudget(c.budget);
    eng::Node* screen = rig.Canvas()->CreateChild("Waiting");
    screen->SetSizeDelta({1080, 1920});
    auto* cover = screen->AddComponent<eng::CanvasGroup>();
    cover->SetAlpha(0);
    cover->SetPrepareWhileHidden(c.asked);
    for (const char* sprite : {"test/halves", "test/panel"}) {
      eng::Node* n = screen->CreateChild(sprite);
      n->SetSizeDelta({400, 400});
      n->AddComponent<eng::Image>()->SetSprite(sprite);
    }
    rig::Frame f = rig.Step();
    rig.Step();
    const int64_t made = rig.Context().Stats().spriteRasterizations;
    EXPECT_EQ(made, c.madeAhead ? 2 : 0) << "budget " << c.budget;
    EXPECT_EQ(f.At(f.w / 2, f.h / 2) & 0xffffff, rig.Step().At(f.w / 2, f.h / 2) & 0xffffff)
        << "nothing shows while it waits";
    cover->SetAlpha(1);
    f = rig.Step();
    EXPECT_EQ(rig.Context().Stats().spriteRasterizations - made, c.madeAhead ? 0 : 2) << "budget " << c.budget;
  }
}

}  // namespace

// Art made ahead goes to the sprite worker; whenever the screen is revealed (before the worker
// is done, or after), its first visible frame shows every picture whole, as if drawn at once.
// Two images of one sprite at one size make it once.
TEST_F(ImageTest, ArtMadeAheadOnTheWorkerIsWholeOnTheFirstVisibleFrame) {
  auto build = [](rig::RenderRig& rig, float alpha) {
    eng::Node* screen = rig.Canvas()->CreateChild("Waiting");
    screen->SetSizeDelta({1080, 1920});
    auto* cover = screen->AddComponent<eng::CanvasGroup>();
    cover->SetAlpha(alpha);
    cover->SetPrepareWhileHidden(alpha == 0);
    const struct {
      const char* sprite;
      float x, y, w, h;
    } images[] = {{"test/halves", 0, -500, 900, 700}, {"test/halves", 0, 500, 900, 700}, {"test/panel", 0, 0, 300, 200}};
    for (const auto& i : images) {
      eng::Node* n = screen->CreateChild(i.sprite);
      n->SetAnchoredPosition({i.x, i.y});
      n->SetSizeDelta({i.w, i.h});
      n->AddComponent<eng::Image>()->SetSprite(i.sprite);
    }
    return cover;
  };
  rig::RenderRig reference;
  build(reference, 1);
  const rig::Frame expected = reference.Step();
  for (const bool waitForWorker : {false, true}) {
    rig::RenderRig rig;
    eng::UiRenderer::Of(rig.engine).SetPrepareBudget(10.0);  // the budget is not what is tested
    eng::CanvasGroup* cover = build(rig, 0);
    rig.Step();
    EXPECT_EQ(rig.Context().Stats().spriteRasterizations, 2) << "one picture per sprite and size";
    if (waitForWorker) {
      // Waits on the wall clock, not a frame count: on a loaded machine the worker may get no
      // core for a while, and a fixed number of quick frames can run out before it is done.
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (rig.Context().SpritesInMaking() > 0 && std::chrono::steady_clock::now() < until) {
        rig.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ASSERT_EQ(rig.Context().SpritesInMaking(), 0u) << "the worker finishes within a minute";
    }
    cover->SetAlpha(1);
    const rig::Frame f = rig.Step();
    EXPECT_EQ(rig.Context().Stats().spriteRasterizations, 2);
    EXPECT_EQ(rig.Context().SpritesInMaking(), 0u);
    int differing = 0;
    for (size_t i = 0; i < f.px.size(); ++i) differing += f.px[i] != expected.px[i];
    EXPECT_EQ(differing, 0) << (waitForWorker ? "uploaded" : "finished at once");
    if (waitForWorker) {
      EXPECT_EQ(rig.Context().SpritesMadeByWorker(), 2);
    }
  }
}
