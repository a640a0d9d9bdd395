// The widget gallery, animated, on the software renderer offscreen at 540 x 960 (with --window
// in a real window on the current video driver, with --software in a window on SDL's software
// renderer): frame time, rasterisations per frame and the process's resident memory.
//   bench_engine_render_gallery --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/display/WindowDisplay.h"
#include "engine/render/RenderContext.h"
#include "engine/widgets/UiRenderer.h"
#include "engine/widgets/WidgetGallery.h"

namespace {

bool g_window = false;
bool g_software = false;

// A line of /proc/self/status in megabytes: VmRSS (all resident), RssAnon (the process's own
// heap and stacks) or RssFile (mapped libraries and files, the GL driver's included).
double StatusMegabytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(key);
  while (std::getline(status, line))
    if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') return std::stod(line.substr(n + 1)) / 1024.0;
  return 0;
}

void BM_GalleryFrame(benchmark::State& state) {
  eng::Engine engine;
  std::string error;
  eng::Screen& screen = eng::Screen::Of(engine);
  if (g_window) {
    eng::WindowOptions options;
    options.vsync = false;
    options.forceSoftware = g_software;
    screen.SetDisplay(eng::WindowDisplay::Open(options, error));
  } else {
    screen.SetDisplay(eng::SurfaceDisplay::Create(540, 960, error));
  }
  if (screen.IsHeadless()) {
    state.SkipWithError(error.c_str());
    return;
  }
  eng::UiRenderer::Of(engine).SetWholeFrames(true);  // the cost of a whole frame
  eng::WidgetGallery::Build(engine.GetScene());
  for (int i = 0; i < 60; ++i) engine.Tick(1.0 / 60);
  const eng::RenderStats& stats = *eng::UiRenderer::Of(engine).Stats();
  const int64_t texts = stats.textRasterizations, sprites = stats.spriteRasterizations;
  for (auto _ : state) engine.Tick(1.0 / 60);
  const double frames = static_cast<double>(state.iterations());
  state.counters["rss_mb"] = StatusMegabytes("VmRSS");
  state.counters["anon_mb"] = StatusMegabytes("RssAnon");
  state.counters["file_mb"] = StatusMegabytes("RssFile");
  state.counters["text_renders_per_frame"] = static_cast<double>(stats.textRasterizations - texts) / frames;
  state.counters["sprite_renders_per_frame"] = static_cast<double>(stats.spriteRasterizations - sprites) / frames;
  state.SetLabel(screen.GetDisplay().RendererName());
}
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--window") == 0) g_window = true;
    else if (std::strcmp(argv[i], "--software") == 0) g_window = g_software = true;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
