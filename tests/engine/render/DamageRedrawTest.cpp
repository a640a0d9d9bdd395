// Redrawing only what changed: every frame of a scene drawn that way must be byte for byte the
// frame drawn whole. Two engines run the same scene and the same changes side by side, one
// redrawing the areas that changed (the software renderer's default), one every frame whole.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/WindowDisplay.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRenderer.h"
#include "tests/engine/render/RenderRig.h"

namespace {

constexpr const char* kPictures = R"({"sprites": {
  "test/stripes": {"size": [100, 100], "layers": [
    {"shape": "rect", "fill": "#FFFFFF"},
    {"shape": "rect", "fill": "#000000", "rect": [10, 0, 1, 100]},
    {"shape": "rect", "fill": "#000000", "rect": [30, 0, 2, 100]},
    {"shape": "rect", "fill": "#FF0000", "rect": [50, 40, 3, 3]},
    {"shape": "ellipse", "fill": "#0000FF", "rect": [60, 60, 30, 30]}]},
  "test/dot": {"size": [100, 100], "layers": [{"shape": "ellipse", "fill": "#E0308080", "rect": [5, 5, 90, 90]},
    {"shape": "ellipse", "fill": "#2040C0", "rect": [30, 30, 40, 40]}]},
  "test/halves": {"size": [100, 100], "layers": [
    {"shape": "rect", "fill": "#FF0000", "rect": [0, 0, 50, 100]},
    {"shape": "rect", "fill": "#0000FF", "rect": [50, 0, 50, 100]}]},
  "test/panel": {"size": [100, 100], "slice": 20, "layers": [
    {"shape": "rect", "fill": "#30A050"},
    {"shape": "ellipse", "fill": "#F0D060", "rect": [25, 25, 50, 50]},
    {"shape": "rect", "fill": "#40302080", "inset": 20}]}
}})";

// The scene: sliced panels (their middles are stretched copies), one hanging off the window's
// edge and one cut by a mask (copies SDL stretches itself, sampling from where the cut starts),
// plain and see-through pictures, a turned one, a filled one (triangles), texts, a group.
struct Scene {
  eng::Node* canvas = nullptr;
  eng::Image* mover = nullptr;     // a picture that walks across the others
  eng::Image* turned = nullptr;    // drawn at an angle
  eng::Image* below = nullptr;     // two pictures overlapping each other
  eng::Image* above = nullptr;
  eng::Image* tinted = nullptr;
  eng::Image* filled = nullptr;    // a radial fill
  eng::Image* hidden = nullptr;    // starts inactive
  eng::Node* mask = nullptr;       // a clip with a panel and a picture inside
  eng::Node* scaled = nullptr;     // a holder whose scale changes (stretched copies)
  eng::Text* label = nullptr;
  eng::CanvasGroup* group = nullptr;
};

eng::Image* Picture(eng::Node* parent, const std::string& name, const char* sprite, eng::Vec2 at, eng::Vec2 size) {
  eng::Node* n = parent->CreateChild(name);
  n->SetSizeDelta(size);
  n->SetAnchoredPosition(at);
  eng::Image* img = n->AddComponent<eng::Image>();
  img->SetSprite(sprite);
  return img;
}

Scene Build(rig::RenderRig& r) {
  Scene s;
  s.canvas = r.Canvas();
  eng::Node* c = s.canvas;
  Picture(c, "Panel", "test/panel", {-100, 100}, {700, 900})->SetType(eng::ImageType::Sliced);
  Picture(c, "Edge", "test/panel", {520, -400}, {300, 500})->SetType(eng::ImageType::Sliced);
  s.mask = c->CreateChild("Mask");
  s.mask->SetSizeDelta({500, 300});
  s.mask->SetAnchoredPosition({100, -650});
  s.mask->AddComponent<eng::RectMask>();
  Picture(s.mask, "MaskedPanel", "test/panel", {-60, 30}, {600, 420})->SetType(eng::ImageType::Sliced);
  Picture(s.mask, "MaskedStripes", "test/stripes", {150, -90}, {220, 220});
  s.below = Picture(c, "Below", "test/halves", {-250, 500}, {220, 220});
  s.above = Picture(c, "Above", "test/dot", {-170, 540}, {220, 220});
  s.tinted = Picture(c, "Tinted", "test/stripes", {250, 600}, {200, 160});
  s.tinted->SetColor(eng::Color{1.0f, 0.8f, 0.6f, 1.0f});
  s.turned = Picture(c, "Turned", "test/stripes", {-300, -300}, {180, 260});
  s.turned->GetNode()->SetLocalRotation(8);
  s.filled = Picture(c, "Filled", "test/halves", {300, 200}, {240, 240});
  s.filled->SetType(eng::ImageType::Filled);
  s.filled->SetFillMethod(eng::FillMethod::Radial360);
  s.filled->SetFillAmount(0.6f);
  s.hidden = Picture(c, "Hidden", "test/dot", {0, 0}, {260, 260});
  s.hidden->GetNode()->SetActive(false);
  s.scaled = c->CreateChild("Scaled");
  s.scaled->SetAnchoredPosition({-350, -700});
  Picture(s.scaled, "Inside", "test/halves", {0, 0}, {200, 200});
  eng::Node* textNode = c->CreateChild("Label");
  textNode->SetSizeDelta({500, 80});
  textNode->SetAnchoredPosition({0, 820});
  s.label = textNode->AddComponent<eng::Text>();
  s.label->SetFontSize(40);
  s.label->SetColor(eng::Color{0.2f, 0.1f, 0.05f, 1.0f});
  s.label->SetText("Coins 1200");
  eng::Node* groupNode = c->CreateChild("Group");
  groupNode->SetAnchoredPosition({250, -150});
  s.group = groupNode->AddComponent<eng::CanvasGroup>();
  Picture(groupNode, "InGroup", "test/dot", {0, 0}, {200, 200});
  Picture(groupNode, "InGroup2", "test/stripes", {60, 40}, {120, 120});
  s.mover = Picture(c, "Mover", "test/dot", {-420, 250}, {150, 150});
  return s;
}

struct Change {
  const char* name;
  std::function<void(Scene&, int)> apply;  // called before frame `i` (1, 2, ...) is drawn
  bool changesPixels = true;
};

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"Move", [](Scene& s, int i) { s.mover->GetNode()->SetAnchoredPosition({-420.0f + 37.0f * i, 250.0f - 23.0f * i}); }},
      {"MoveOverThePanelOffTheEdge",
       [](Scene& s, int i) { s.mover->GetNode()->SetAnchoredPosition({300.0f + 31.0f * i, -300.0f - 17.0f * i}); }},
      {"MoveIntoTheMask",
       [](Scene& s, int i) { s.mover->GetNode()->SetAnchoredPosition({-250.0f + 45.0f * i, -500.0f - 25.0f * i}); }},
      {"MoveOverTheTurned",
       [](Scene& s, int i) { s.mover->GetNode()->SetAnchoredPosition({-420.0f + 25.0f * i, -250.0f - 10.0f * i}); }},
      {"MoveOverTheFill",
       [](Scene& s, int i) { s.mover->GetNode()->SetAnchoredPosition({150.0f + 30.0f * i, 260.0f - 20.0f * i}); }},
      {"Appear", [](Scene& s, int i) { s.hidden->GetNode()->SetActive(i % 2 == 1); }},
      {"Disappear", [](Scene& s, int i) { s.below->GetNode()->SetActive(i % 2 == 0); }},
      {"SwapOrder", [](Scene& s, int i) {
         if (i % 2) s.below->GetNode()->SetAsLastSibling(); else s.above->GetNode()->SetAsLastSibling();
       }},
      {"Tint", [](Scene& s, int i) { s.tinted->SetColor(eng::Color{1.0f, 0.3f + 0.1f * i, 0.5f, 1.0f}); }},
      {"Picture", [](Scene& s, int i) { s.tinted->SetSprite(i % 2 ? "test/halves" : "test/stripes"); }},
      {"Clip", [](Scene& s, int i) { s.mask->SetSizeDelta({500.0f - 30.0f * i, 300.0f + 14.0f * i}); }},
      {"Text", [](Scene& s, int i) { s.label->SetText("Coins " + std::to_string(1200 + 17 * i)); }},
      {"Fade", [](Scene& s, int i) { s.group->SetAlpha(1.0f - 0.15f * i); }},
      {"Turn", [](Scene& s, int i) { s.turned->GetNode()->SetLocalRotation(8.0f + 3.5f * i); }},
      {"Scale", [](Scene& s, int i) { s.scaled->SetLocalScale(1.0f + 0.07f * i); }},
      {"Fill", [](Scene& s, int i) { s.filled->SetFillAmount(0.6f - 0.08f * i); }},
      {"Steady", [](Scene&, int) {}, false},
  };
  return changes;
}

class DamageRedrawTest : public ::testing::TestWithParam<Change> {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rig::LoadArt(kPictures));
  }
  void TearDown() override { eng::SpriteCatalog::Reset(); }
};

// Pixels that differ, and the first of them.
std::string Compare(const rig::Frame& a, const rig::Frame& b) {
  int n = 0, first = -1;
  for (size_t i = 0; i < a.px.size(); ++i)
    if (a.px[i] != b.px[i]) {
      if (first < 0) first = static_cast<int>(i);
      ++n;
    }
  if (n == 0) return {};
  return std::to_string(n) + " pixels differ, the first at (" + std::to_string(first % a.w) + ", " +
         std::to_string(first / a.w) + ")";
}

// Runs `change` on two engines drawing into surfaces of width x height pixels, one redrawing
// what changed, one every frame whole, and compares their frames.
void RunSideBySide(const Change& change, int width, int height) {
  rig::RenderRig partial(width, height), whole(width, height);
  eng::UiRenderer::Of(whole.engine).SetWholeFrames(true);
  Scene a = Build(partial), b = Build(whole);
  rig::Frame last;
  // A few frames first: the kept copies are made on the second frame a picture is seen.
  for (int i = 0; i < 3; ++i) {
    const rig::Frame fa = partial.Step(), fb = whole.Step();
    ASSERT_EQ(Compare(fa, fb), "") << "settling frame " << i;
    last = fb;
  }
  int partly = 0;
  for (int i = 1; i <= 6; ++i) {
    change.apply(a, i);
    change.apply(b, i);
    const rig::Frame fa = partial.Step(), fb = whole.Step();
    EXPECT_EQ(Compare(fa, fb), "") << change.name << ", frame " << i;
    const eng::Damage& redrawn = partial.Context().LastRedraw();
    EXPECT_TRUE(whole.Context().LastRedraw().whole);
    if (!redrawn.whole) ++partly;
    if (change.changesPixels) {
      EXPECT_NE(Compare(fb, last), "") << change.name << " changes nothing in frame " << i;
    } else {
      EXPECT_FALSE(redrawn.whole);
      EXPECT_TRUE(redrawn.rects.empty()) << "an unchanged frame redraws nothing";
    }
    last = fb;
  }
  EXPECT_GE(partly, 5) << "the frames were drawn whole: nothing of the partial redraw was checked";
}

TEST_P(DamageRedrawTest, EveryFrameEqualsTheFrameDrawnWhole) { RunSideBySide(GetParam(), 540, 960); }

// With bars beside the canvas the cleared areas take the bars' colour where they reach them.
TEST_P(DamageRedrawTest, EveryFrameEqualsTheFrameDrawnWholeBesideTheBars) { RunSideBySide(GetParam(), 700, 960); }

INSTANTIATE_TEST_SUITE_P(Changes, DamageRedrawTest, ::testing::ValuesIn(Changes()),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A window on the software renderer keeps its frame, until the desktop loses or hides it: the
// frame after that is drawn and shown whole.
TEST(DamageRedrawWindow, TheFrameAfterTheDesktopLostTheWindowIsDrawnWhole) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::Engine engine;
  std::string error;
  eng::WindowOptions options;
  options.vsync = false;
  options.forceSoftware = true;
  auto window = eng::WindowDisplay::Open(options, error);
  ASSERT_TRUE(window) << error;
  const Uint32 windowId = SDL_GetWindowID(window->Window());
  eng::Screen::Of(engine).SetDisplay(std::move(window));
  eng::Node* n = engine.GetScene().CreateNode("Box");
  n->SetSizeDelta({200, 200});
  n->AddComponent<eng::Image>()->SetColor(eng::Color{0.8f, 0.2f, 0.1f, 1.0f});
  eng::UiRenderer& ui = eng::UiRenderer::Of(engine);
  float x = 300;
  auto frame = [&] {
    n->SetAnchoredPosition({x += 10, 900});
    engine.Tick(1.0 / 60);
    return ui.Context()->LastRedraw();
  };
  EXPECT_TRUE(frame().whole) << "the first frame";
  for (const Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED,
                            SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_DISPLAY_CHANGED}) {
    const eng::Damage moved = frame();
    EXPECT_FALSE(moved.whole) << int{event};
    EXPECT_FALSE(moved.rects.empty()) << int{event};
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = windowId;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    EXPECT_TRUE(frame().whole) << int{event};
  }
}

// What is drawn is told apart by the picture's tag, not the texture's address: a texture made
// at a freed one's address starts without a tag (SDL zeroes a new texture), as does one whose
// pixels were changed in place and its tag dropped. Either way the place it is drawn at is
// redrawn, though address, part and place are the same.
TEST(DamageFinder, ATextureWithANewTagIsAnotherPicture) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(renderer) << SDL_GetError();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
  const SDL_Rect at{10, 12, 16, 16};
  auto record = [&](eng::DrawRecord& r) {
    r.Start(64, 64);
    r.Copy(texture, nullptr, at, eng::TextureDrawState{});
  };
  eng::DrawRecord before, same, renewed;
  record(before);
  record(same);
  eng::DamageFinder finder;
  eng::Damage damage;
  finder.Find(before, same, damage);
  EXPECT_FALSE(damage.whole);
  EXPECT_TRUE(damage.rects.empty()) << "the same picture at the same place";
  const std::vector<Uint32> red(16 * 16, 0xffff0000u);
  SDL_UpdateTexture(texture, nullptr, red.data(), 16 * 4);
  SDL_SetTextureUserData(texture, nullptr);
  record(renewed);
  finder.Find(before, renewed, damage);
  EXPECT_FALSE(damage.whole);
  ASSERT_EQ(damage.rects.size(), 1u);
  EXPECT_TRUE(damage.rects[0].x == at.x && damage.rects[0].y == at.y && damage.rects[0].w == at.w &&
              damage.rects[0].h == at.h);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

}  // namespace
