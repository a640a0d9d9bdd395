// A frame of 300 sprites and 100 text labels on the software renderer, offscreen at 540 x 960:
// drawn through the widgets (tree walk, caches, transforms) against the very same texture
// copies replayed with bare SDL calls, in one run.
//   bench_engine_render --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/render/BareBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRenderer.h"

namespace {

constexpr int kSprites = 300;
constexpr int kTexts = 100;

class Scene400 {
 public:
  Scene400() {
    std::string error;
    auto display = eng::SurfaceDisplay::Create(540, 960, error);
    surface = display.get();
    eng::Screen::Of(engine).SetDisplay(std::move(display));
    eng::UiRenderer::Of(engine);
    eng::Node* root = engine.GetScene().CreateNode("Canvas");
    root->SetSizeDelta({1080, 1920});
    root->SetAnchoredPosition({540, 960});
    root->AddComponent<eng::Canvas>();
    const char* sprites[] = {"icon/burger", "icon/coin", "ui/star", "ui/red_dot", "figure/chef",
                             "icon/lock",   "ui/ring",   "gallery/noodles", "gallery/cake", "ui/circle_back"};
    // 15 columns x 20 rows of icons, 100 labels over them.
    for (int i = 0; i < kSprites; ++i) {
      eng::Node* n = root->CreateChild("Sprite" + std::to_string(i));
      n->SetAnchors({0, 1}, {0, 1});
      n->SetSizeDelta({64, 64});
      n->SetAnchoredPosition({40.0f + static_cast<float>(i % 15) * 70.0f, -40.0f - static_cast<float>(i / 15) * 92.0f});
      n->AddComponent<eng::Image>()->SetSprite(sprites[i % 10]);
    }
    for (int i = 0; i < kTexts; ++i) {
      eng::Node* n = root->CreateChild("Label" + std::to_string(i));
      n->SetAnchors({0, 1}, {0, 1});
      n->SetSizeDelta({200, 40});
      n->SetAnchoredPosition({110.0f + static_cast<float>(i % 5) * 215.0f, -60.0f - static_cast<float>(i / 5) * 92.0f});
      eng::Text* t = n->AddComponent<eng::Text>();
      t->SetFontSize(28);
      t->SetAlignment(eng::TextAnchor::MiddleCenter);
      t->SetText(i % 3 ? "Lv." + std::to_string(i) + " 1.2K" : "汤面 " + std::to_string(i));
    }
    screen = &eng::Screen::Of(engine);
    for (int i = 0; i < 3; ++i) screen->RenderFrame();  // rasterise everything once
  }

  eng::Engine engine;
  eng::SurfaceDisplay* surface = nullptr;
  eng::Screen* screen = nullptr;
};

void BM_WidgetFrame(benchmark::State& state) {
  Scene400 s;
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
BENCHMARK(BM_WidgetFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
  Scene400 s;
  eng::RenderContext* ctx = eng::UiRenderer::Of(s.engine).Context();
  eng::BareBatch batch;
  ctx->SetRecorder(&batch);
  s.screen->RenderFrame();
  ctx->SetRecorder(nullptr);
  for (auto _ : state) batch.Draw(s.surface->Renderer());
  state.counters["copies"] = static_cast<double>(batch.Size());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
