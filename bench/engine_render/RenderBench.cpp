// A frame of 300 sprites and 100 text labels at 540 x 960, drawn two ways in one run: through
// the widgets (tree walk, caches, transforms, draw list) and by a plain SDL program of its own
// that draws the same pictures (the same sprites, the same font) with hand-placed copies and
// nothing of the engine in its frame. Argument 0: the software renderer into an offscreen
// surface; 1: the GL renderer in a hidden window (needs a display; skipped without one).
//   bench_engine_render --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/display/WindowDisplay.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRenderer.h"

namespace {

constexpr int kSprites = 300;
constexpr int kTexts = 100;
constexpr int kFontSize = 28;  // canvas units; half of it in pixels at 540 x 960
constexpr SDL_Color kLabelColour{0x3b, 0x2a, 0x22, 0xff};  // dark brown, as the game's labels
const char* const kSpriteNames[] = {"icon/burger", "icon/coin", "ui/star",         "ui/red_dot",   "figure/chef",
                                    "icon/lock",   "ui/ring",   "gallery/noodles", "gallery/cake", "ui/circle_back"};

// The layout both sides draw, in canvas units from the top-left corner (centres).
float SpriteX(int i) { return 40.0f + static_cast<float>(i % 15) * 70.0f; }
float SpriteY(int i) { return 40.0f + static_cast<float>(i / 15) * 92.0f; }
float LabelX(int i) { return 110.0f + static_cast<float>(i % 5) * 215.0f; }
float LabelY(int i) { return 60.0f + static_cast<float>(i / 5) * 92.0f; }
std::string LabelText(int i) { return i % 3 ? "Lv." + std::to_string(i) + " 1.2K" : "汤面 " + std::to_string(i); }

void UseOffscreenWithoutDisplay() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

class WidgetScene {
 public:
  explicit WidgetScene(bool gl) {
    std::unique_ptr<eng::Display> display;
    if (gl) {
      UseOffscreenWithoutDisplay();
      eng::WindowOptions options;
      options.vsync = false;
      options.keepSoftwareGl = true;
      auto window = eng::WindowDisplay::Open(options, error);
      if (window && window->RendererName() == "software") error = "no GL renderer here";
      if (error.empty()) display = std::move(window);
    } else {
      display = eng::SurfaceDisplay::Create(540, 960, error);
    }
    if (!display) return;
    eng::Screen::Of(engine).SetDisplay(std::move(display));
    // Both sides draw every frame whole: the comparison is of what a frame costs to draw.
    eng::UiRenderer::Of(engine).SetWholeFrames(true);
    eng::Node* root = engine.GetScene().CreateNode("Canvas");
    root->SetSizeDelta({1080, 1920});
    root->SetAnchoredPosition({540, 960});
    root->AddComponent<eng::Canvas>();
    for (int i = 0; i < kSprites; ++i) {
      eng::Node* n = root->CreateChild("Sprite" + std::to_string(i));
      n->SetAnchors({0, 1}, {0, 1});
      n->SetSizeDelta({64, 64});
      n->SetAnchoredPosition({SpriteX(i), -SpriteY(i)});
      n->AddComponent<eng::Image>()->SetSprite(kSpriteNames[i % 10]);
    }
    for (int i = 0; i < kTexts; ++i) {
      eng::Node* n = root->CreateChild("Label" + std::to_string(i));
      n->SetAnchors({0, 1}, {0, 1});
      n->SetSizeDelta({200, 40});
      n->SetAnchoredPosition({LabelX(i), -LabelY(i)});
      eng::Text* t = n->AddComponent<eng::Text>();
      t->SetFontSize(kFontSize);
      t->SetAlignment(eng::TextAnchor::MiddleCenter);
      t->SetColor(eng::Color::FromBytes(kLabelColour.r, kLabelColour.g, kLabelColour.b));
      t->SetText(LabelText(i));
    }
    screen = &eng::Screen::Of(engine);
    for (int i = 0; i < 3; ++i) screen->RenderFrame();  // rasterise everything once
  }

  std::string error;
  eng::Engine engine;
  eng::Screen* screen = nullptr;
};

// The baseline: its own renderer, textures and copies. Only the pictures come from the game's
// sprite recipes and font, made once before the first frame.
class BareScene {
 public:
  explicit BareScene(bool gl) {
    if (gl) {
      UseOffscreenWithoutDisplay();
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return;
      }
      video_ = true;
      window_ = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
      renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
      SDL_RendererInfo info{};
      if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "software")
        error = "no GL renderer here";
    } else {
      target_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
      renderer_ = target_ ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    }
    if (!renderer_) error = std::string("no renderer: ") + SDL_GetError();
    if (!error.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    eng::SpriteRasterizer raster(eng::SpriteCatalog::Inst());
    for (const char* name : kSpriteNames) {
      const eng::SpriteRecipe* recipe = eng::SpriteCatalog::Inst().Find(name);
      eng::Bitmap pixels = recipe ? raster.Rasterize(*recipe, 32, 32) : eng::Bitmap(32, 32);
      SDL_Surface* s = pixels.ToSurface();
      icons_.push_back(SDL_CreateTextureFromSurface(renderer_, s));
      SDL_FreeSurface(s);
    }
    if (!TTF_WasInit()) TTF_Init();
    TTF_Font* font = TTF_OpenFont(eng::Assets::Path(eng::Fonts::kTextFont).c_str(), kFontSize / 2);
    if (!font) {
      error = std::string("no font: ") + TTF_GetError();
      return;
    }
    for (int i = 0; i < kTexts; ++i) {
      // In the labels' own colour, as a plain SDL program would draw its texts.
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), kLabelColour);
      labels_.push_back({SDL_CreateTextureFromSurface(renderer_, s), s ? s->w : 0, s ? s->h : 0});
      if (s) SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
  }
  ~BareScene() {
    for (SDL_Texture* t : icons_) SDL_DestroyTexture(t);
    for (const Label& l : labels_) SDL_DestroyTexture(l.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (target_) SDL_FreeSurface(target_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Frame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (int i = 0; i < kSprites; ++i) {
      const SDL_Rect dst{static_cast<int>(SpriteX(i) / 2) - 16, static_cast<int>(SpriteY(i) / 2) - 16, 32, 32};
      SDL_RenderCopy(renderer_, icons_[static_cast<size_t>(i % 10)], nullptr, &dst);
    }
    for (int i = 0; i < kTexts; ++i) {
      const Label& l = labels_[static_cast<size_t>(i)];
      const SDL_Rect dst{static_cast<int>(LabelX(i) / 2) - l.w / 2, static_cast<int>(LabelY(i) / 2) - l.h / 2, l.w, l.h};
      SDL_RenderCopy(renderer_, l.texture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
  }

  std::string error;

 private:
  struct Label {
    SDL_Texture* texture;
    int w, h;
  };
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<SDL_Texture*> icons_;
  std::vector<Label> labels_;
};

void BM_WidgetFrame(benchmark::State& state) {
  WidgetScene s(state.range(0) == 1);
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  eng::RenderContext* ctx = eng::UiRenderer::Of(s.engine).Context();
  const int64_t texts = ctx->Stats().textRasterizations;
  const int64_t sprites = ctx->Stats().spriteRasterizations;
  int draws = 0;
  for (auto _ : state) {
    s.screen->RenderFrame();
    draws = ctx->Stats().drawCalls;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["text_renders_per_frame"] = static_cast<double>(ctx->Stats().textRasterizations - texts) / frames;
  state.counters["sprite_renders_per_frame"] = static_cast<double>(ctx->Stats().spriteRasterizations - sprites) / frames;
  state.counters["copies"] = draws;
}
BENCHMARK(BM_WidgetFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
  BareScene s(state.range(0) == 1);
  if (!s.error.empty()) {
    state.SkipWithError(s.error.c_str());
    return;
  }
  for (auto _ : state) s.Frame();
  state.counters["copies"] = kSprites + kTexts;
}
BENCHMARK(BM_BareSdlFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
