// Displays: the letterboxed reference canvas, headless and offscreen screenshots, a real window
// on the offscreen video driver, and what happens to render caches when a display goes away.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameMeter.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/display/NullDisplay.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/display/Viewport.h"
#include "engine/display/WindowDisplay.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderContext.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/StatsOverlay.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRenderer.h"

namespace {

namespace fs = std::filesystem;

// One window size in pixels and the fit expected for it: pixels per canvas unit, then the canvas
// rectangle inside the window.
struct FitCase {
  const char* name;
  int w, h;
  float scale;
  int canvasX, canvasY, canvasW, canvasH;
};

class ViewportFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewportFit, ScalesUniformlyAndCentresWithBars) {
  const FitCase& c = GetParam();
  // The scale is the smaller of w / 1080 and h / 1920, so the whole canvas stays visible. For the
  // pillarbox that is min(1, 0.5) = 0.5: the canvas is 540 wide, and the 540 pixels left over make
  // a bar of 270 on each side.
  const eng::Viewport v(c.w, c.h);
  EXPECT_FLOAT_EQ(v.Scale(), c.scale);
  const eng::PixelRect r = v.CanvasRect();
  EXPECT_EQ(r.x, c.canvasX);
  EXPECT_EQ(r.y, c.canvasY);
  EXPECT_EQ(r.w, c.canvasW);
  EXPECT_EQ(r.h, c.canvasH);
  // The world's bottom-left corner is the canvas's bottom-left pixel corner; canvas
  // coordinates (top-left, y down) come back from pixels.
  EXPECT_FLOAT_EQ(v.ToPixelX(0), static_cast<float>(c.canvasX));
  // World y grows upwards and pixel y downwards, so world 0 lands on the canvas's lower edge: 120
  // + 960 = 1080 for the letterbox.
  EXPECT_FLOAT_EQ(v.ToPixelY(0), static_cast<float>(c.canvasY + c.canvasH));
  EXPECT_NEAR(v.PixelToCanvasX(v.ToPixelX(300)), 300, 1e-3);
  // A point 1500 above the bottom is 420 below the top, which is why the round trip does not
  // return 1500.
  EXPECT_NEAR(v.PixelToCanvasY(v.ToPixelY(1500)), 1920 - 1500, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewportFit,
                         ::testing::Values(FitCase{"Default", 540, 960, 0.5f, 0, 0, 540, 960},
                                           FitCase{"Reference", 1080, 1920, 1.0f, 0, 0, 1080, 1920},
                                           FitCase{"Pillarbox", 1080, 960, 0.5f, 270, 0, 540, 960},
                                           FitCase{"Letterbox", 540, 1200, 0.5f, 0, 120, 540, 960},
                                           FitCase{"HighDpi", 1620, 2880, 1.5f, 0, 0, 1620, 2880}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                           // Becomes the suffix of the test's name, so googletest needs it unique
                           // and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

TEST(Viewport, HighDpiPointsMapToCanvasUnits) {
  // A 540 x 960 point window drawn at 1080 x 1920 pixels.
  const eng::Viewport v(1080, 1920, 2.0f);
  EXPECT_FLOAT_EQ(v.Scale(), 1.0f);
  // 270 points are 540 pixels at two pixels a point, and at scale 1 that is 540 canvas units.
  EXPECT_FLOAT_EQ(v.PointToCanvasX(270), 540);
  EXPECT_FLOAT_EQ(v.PointToCanvasY(480), 960);
}

TEST(Screen, HeadlessHasNoFrameToSave) {
  eng::Engine engine;
  std::string error;
  // No display was set on this engine, so there are no pixels to write and the call reports why in
  // the error text.
  EXPECT_FALSE(eng::Screen::Of(engine).CaptureNow(::testing::TempDir() + "none.png", error));
  EXPECT_NE(error.find("headless"), std::string::npos);
}

TEST(Screen, RequestedScreenshotIsWrittenAfterTheFrameIsDrawn) {
  eng::Engine engine;
  std::string error;
  eng::Screen& screen = eng::Screen::Of(engine);
  // A quarter of the reference size, so the scale is 0.25 and the full-canvas image below covers
  // every pixel of the surface.
  screen.SetDisplay(eng::SurfaceDisplay::Create(270, 480, error));
  eng::Node* n = engine.GetScene().CreateNode("Red");
  n->SetAnchoredPosition({540, 960});
  n->SetSizeDelta({1080, 1920});
  n->AddComponent<eng::Image>()->SetColor({1, 0, 0, 1});
  eng::UiRenderer::Of(engine);
  const std::string path = ::testing::TempDir() + "shots/frame.png";
  // A file left by an earlier run would satisfy the existence check even if nothing were written
  // now.
  fs::remove(path);
  bool called = false, ok = false;
  // The callback writes to locals by reference, so it has to run within this test; the single tick
  // below both draws the frame and delivers it.
  screen.RequestScreenshot(path, [&](bool success, const std::string&) {
    called = true;
    ok = success;
  });
  engine.Tick(1.0 / 60);
  EXPECT_TRUE(called && ok);
  ASSERT_TRUE(fs::exists(path));
  EXPECT_GT(fs::file_size(path), 100u);
  auto* surface = static_cast<eng::SurfaceDisplay*>(&screen.GetDisplay());
  // Samples the middle of the 270 x 480 surface and masks off the top byte, leaving only red,
  // green and blue to compare.
  EXPECT_EQ(surface->PixelAt(135, 240) & 0xffffff, 0xff0000u);
}

TEST(WindowDisplay, OpensOnTheOffscreenDriverAndDraws) {
  // Has to come before the window is opened, as SDL picks its video driver when video starts. A
  // driver already chosen in the environment is kept.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::Engine engine;
  std::string error;
  eng::WindowOptions options;
  options.vsync = false;
#ifdef __SANITIZE_ADDRESS__
  // The GL driver the accelerated renderer loads keeps allocations the leak checker reports.
  options.forceSoftware = true;
#endif
  auto window = eng::WindowDisplay::Open(options, error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->View().PixelWidth(), 540);
  EXPECT_NE(window->RendererName(), "none");
  eng::Screen& screen = eng::Screen::Of(engine);
  // Ownership moves to the screen here, so the local pointer must not be used afterwards.
  screen.SetDisplay(std::move(window));
  EXPECT_TRUE(engine.FramesDrawn());
  eng::Node* n = engine.GetScene().CreateNode("Label");
  n->SetAnchoredPosition({540, 960});
  n->SetSizeDelta({800, 200});
  n->AddComponent<eng::Text>()->SetText("Idle Canteen");
  eng::UiRenderer::Of(engine);
  engine.Tick(1.0 / 60);
  // The scene holds one label and one frame was drawn, so exactly one text was turned into pixels.
  EXPECT_EQ(eng::UiRenderer::Of(engine).Stats()->textRasterizations, 1);
  EXPECT_TRUE(screen.CaptureNow(::testing::TempDir() + "window.png", error)) << error;
  // Back to headless: the renderer goes, and the texts it made go with it, safely.
  screen.SetDisplay(nullptr);
  engine.Tick(1.0 / 60);
  // The statistics belong to the renderer, so they are null once there is no display to draw on.
  EXPECT_EQ(eng::UiRenderer::Of(engine).Stats(), nullptr);
  EXPECT_FALSE(engine.FramesDrawn()) << "what only changes pixels may be skipped";
}

TEST(WindowDisplay, ForcedSoftwareDrawsWithTheSoftwareRenderer) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  eng::WindowOptions options;
  options.vsync = false;
  options.forceSoftware = true;
  auto window = eng::WindowDisplay::Open(options, error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->RendererName(), "software");
}

TEST(RenderContext, OutlivingItsDisplayIsHarmless) {
  std::string error;
  auto display = eng::SurfaceDisplay::Create(100, 100, error);
  auto ctx = std::make_unique<eng::RenderContext>(*display);
  eng::TextStyle style;
  // Held across the display's destruction on purpose: the reference stays valid while the texture
  // inside it does not.
  eng::TextureRef t = ctx->Text("held", style, 200, 100);
  ASSERT_TRUE(t && t->texture);
  display.reset();
  // Destroying the display clears the pointer inside the shared entry, so a holder sees null
  // instead of a dangling texture.
  EXPECT_EQ(t->texture, nullptr);
  EXPECT_FALSE(ctx->IsCurrent(t));
  // Starting a frame and destroying the context are only required to get through without touching
  // the renderer that is gone.
  ctx->BeginFrame();
  ctx.reset();
}

TEST(Fonts, AMissingFontNamesItsDebianPackage) {
  const std::string root = ::testing::TempDir() + "fontless";
  fs::remove_all(root);
  fs::create_directories(root + "/fonts");
  // The asset root is shared by the whole process, so it is kept here and put back at the end for
  // the tests that follow.
  const std::string before = eng::Assets::Root();
  eng::Assets::SetRoot(root);
  // Reset follows each change of root or font files, so that the next Check looks at the new state
  // and not at fonts found earlier.
  eng::Fonts::Reset();
  std::string error;
  EXPECT_FALSE(eng::Fonts::Inst().Check(error));
  EXPECT_NE(error.find("fonts-wqy-microhei"), std::string::npos) << error;
  // With the text font present the emoji font is the one missing.
  fs::remove(root + "/fonts/wqy-microhei.ttc");
  // Links the text font from the real root, which moves the failure on to the emoji font: Check
  // names the first font it misses.
  fs::create_symlink(before + "/fonts/wqy-microhei.ttc", root + "/fonts/wqy-microhei.ttc");
  eng::Fonts::Reset();
  EXPECT_FALSE(eng::Fonts::Inst().Check(error));
  EXPECT_NE(error.find("fonts-noto-color-emoji"), std::string::npos) << error;
  eng::Assets::SetRoot(before);
  eng::Fonts::Reset();
  EXPECT_TRUE(eng::Fonts::Inst().Check(error)) << error;
}

// Each font size is a FreeType face of its own (a few hundred KB): sizes not asked for over a
// few sweeps are closed, the ones still asked for stay the same font, and a closed size opens
// again as it was (style, outline, measures), so nothing a text draws depends on a sweep.
TEST(Fonts, SizesNotAskedForAWhileAreClosedAndOpenAgainAsTheyWere) {
  // A separate instance, not the shared one, so the open-font counts below include only what this
  // test asks for.
  eng::Fonts fonts;
  // Mixes Latin, Chinese and accented Vietnamese letters, so the measured width depends on more
  // than plain ASCII glyphs.
  const char* kSample = "Dining Hall 餐厅 Nhà hàng 2.2K";
  struct Face {
    int size;
    bool bold;
    int outline;
  };
  // The last two differ only in outline yet count as separate fonts, which is why three are open.
  const Face faces[] = {{20, false, 0}, {28, true, 0}, {28, true, 2}};
  int w[3], h[3];
  for (int i = 0; i < 3; ++i) {
    TTF_Font* f = fonts.Text(faces[i].size, faces[i].bold, false, faces[i].outline);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(TTF_SizeUTF8(f, kSample, &w[i], &h[i]), 0);
  }
  // The same request as faces[1] with the remaining arguments left at their defaults; it opens
  // nothing new, so the count stays at three.
  TTF_Font* kept = fonts.Text(28, true);
  EXPECT_EQ(fonts.OpenFonts(), 3u);
  int closed = 0;
  for (int sweep = 0; sweep < 5; ++sweep) {
    // Asking before each sweep is what keeps this font in use. The other two go unasked through
    // all five rounds and are closed along the way.
    EXPECT_EQ(fonts.Text(28, true), kept) << "asked for: the same font";
    closed += fonts.Sweep(5);
  }
  EXPECT_EQ(closed, 2) << "the two not asked for";
  EXPECT_EQ(fonts.OpenFonts(), 1u);
  // Fonts are asked for afresh because the pointers to the two closed ones are dead; only their
  // measures were kept for comparison.
  for (int i = 0; i < 3; ++i) {
    TTF_Font* f = fonts.Text(faces[i].size, faces[i].bold, false, faces[i].outline);
    ASSERT_NE(f, nullptr);
    int w2 = 0, h2 = 0;
    ASSERT_EQ(TTF_SizeUTF8(f, kSample, &w2, &h2), 0);
    EXPECT_EQ(w2, w[i]) << "size " << faces[i].size << " outline " << faces[i].outline;
    EXPECT_EQ(h2, h[i]) << "size " << faces[i].size << " outline " << faces[i].outline;
    // Style and outline are settings on the opened font, so a reopened one has to have them
    // applied again.
    EXPECT_EQ(TTF_GetFontStyle(f), faces[i].bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    EXPECT_EQ(TTF_GetFontOutline(f), faces[i].outline);
  }
  EXPECT_EQ(fonts.OpenFonts(), 3u);
}

}  // namespace

// Software renderers are recognised by the GL renderer string. The name LLVM alone must not decide
// it: the AMD Radeon entry contains it and is still hardware, while llvmpipe is not.
TEST(WindowDisplay, TellsGlDriversThatDrawOnTheCpu) {
  struct Case {
    const char* glRenderer;
    bool cpu;
  };
  for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                        Case{"Software Rasterizer", true}, Case{"Mesa X11 swrast", true},
                        Case{"Google SwiftShader", true}, Case{"Microsoft Basic Render Driver", true},
                        Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                        Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                        Case{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false}, Case{"virgl", false}, Case{"", false}})
    EXPECT_EQ(eng::WindowDisplay::IsSoftwareGl(c.glRenderer), c.cpu) << c.glRenderer;
}

TEST(StatsOverlay, ShowsInACornerOverEverythingWithoutTakingTaps) {
  eng::Engine engine;
  eng::Scene& scene = engine.GetScene();
  eng::HeadlessRunner run(engine);
  // Shows the rounding: 59.96 becomes 60.0, 2.44 becomes 2.4, and memory 47.6 goes to a whole 48.
  EXPECT_EQ(eng::StatsOverlay::Line(59.96, 2.44, 5.1, 47.6), "60.0 fps  2.4 ms (worst 5.1)  48 MB");
  EXPECT_FALSE(eng::StatsOverlay::Showing(engine));
  eng::StatsOverlay::Toggle(engine);  // F3
  ASSERT_TRUE(eng::StatsOverlay::Showing(engine));
  // Thirty equal frames make the averages exact: 1/60 s between frames is 60.0 fps, and 0.002 s of
  // work is 2.0 ms.
  for (int i = 0; i < 30; ++i) eng::FrameMeter::Of(engine).Record(1.0 / 60, 0.002);
  run.Step();
  auto* text = scene.Find("StatsOverlay/Panel/Text")->GetComponent<eng::Text>();
  EXPECT_NE(text->GetText().find("60.0 fps  2.0 ms"), std::string::npos) << text->GetText();
  // With this off, a tap on the text reaches the widget underneath.
  EXPECT_FALSE(text->RaycastTarget());

  scene.UnloadScene("Next");  // a scene change keeps it
  run.Step();
  EXPECT_TRUE(eng::StatsOverlay::Showing(engine));
  eng::StatsOverlay::Toggle(engine);
  EXPECT_FALSE(eng::StatsOverlay::Showing(engine));
  // Goes from hidden to shown once more, which must reuse the existing node; a second one would
  // raise the root count to 2.
  eng::StatsOverlay::Show(engine, true);
  EXPECT_TRUE(eng::StatsOverlay::Showing(engine));
  EXPECT_EQ(scene.RootCount(), 1u) << "shown again, not made again";
}
