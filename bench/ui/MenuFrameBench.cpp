// The menu with all 49 dishes on the software renderer into an offscreen 540 x 960 surface,
// over the working dining hall: the first frame of the window as it opens (a fresh window and
// fresh rows each time; the very first open of the process, with nothing cached yet, is
// reported as cold_first_ms), and frames of scrolling the list from end to end, with the
// texts rasterised in a second pass over rows already seen (must be 0).
//   bench_ui_menu_frame --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/input/EventSystem.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/render/RenderContext.h"
#include "engine/store/Prefs.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/UiRenderer.h"
#include "framework/FrameworkComponents.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/AdsComponents.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/tables/ActorComponents.h"
#include "ui/home/HomeComponents.h"
#include "ui/home/PanelHome.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/PanelMenu.h"

namespace {

constexpr double kFrame = 0.04;

struct Game {
  eng::ScopedFakeClock clock{eng::DateTime(2026, 3, 11, 10, 0, 0)};
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::HeadlessRunner> run;
  eng::UiRenderer* ui = nullptr;
  std::string error;
  double coldFirstMs = 0;

  Game() {
    eng::Prefs::ResetForTests();
    for (const char* id : {"fwy_fw1", "fwy_cf1", "fwy_sy1", "fwy_xw1", "fwy_qj1", "fwy_yb1"})
      eng::Prefs::SetInt(std::string("Staff_Level") + id, 0);
    engine = std::make_unique<eng::Engine>();
    auto surface = eng::SurfaceDisplay::Create(540, 960, error);
    if (!surface) return;
    eng::Screen::Of(*engine).SetDisplay(std::move(surface));
    ui = &eng::UiRenderer::Of(*engine);
    ui->SetWholeFrames(true);  // the cost of a whole frame, not of the part that changed
    eng::Screen::Of(*engine).SetListener(&eng::EventSystem::Of(*engine));
    InstallHomeHooks();
    InstallMenuHooks();
    eng::Template::Instantiate(engine->GetScene(), "GameScene");
    run = std::make_unique<eng::HeadlessRunner>(*engine, kFrame);
    run->FollowClock(&clock.clock);
    run->StepUntil([] { return ScriptMain::isUpdate; }, 1000);
    if (!UIManager::GetUI<PanelHome>()) {
      error = "the home screen is not open";
      return;
    }
    run->RunSeconds(30);
    const auto t0 = std::chrono::steady_clock::now();
    Open();
    coldFirstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (!Menu() || Menu()->dishes.size() != 49) error = "the menu does not list the 49 dishes";
    Dispose();
  }
  PanelMenu* Menu() const { return UIManager::GetUI<PanelMenu>(); }
  // Opens the menu and draws the frame it appears in.
  void Open() {
    UIManager::OpenUIWindow<PanelMenu>();
    run->Step();
  }
  // Closes the menu and throws the window and its rows away, so the next open makes them anew.
  void Dispose() {
    if (PanelMenu* m = Menu()) {
      UIManager::CloseUIWindow(m, true);
      UIManager::DestotyUI(m, false);
    }
    PoolManager::PoolClean("DishItem");
    run->Step();
  }
  static Game& Get() {
    static Game game;
    return game;
  }
};

void BM_MenuFirstFrame(benchmark::State& state) {
  Game& game = Game::Get();
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  for (auto _ : state) {
    game.Open();
    state.PauseTiming();
    game.Dispose();
    state.ResumeTiming();
  }
  state.counters["cold_first_ms"] = game.coldFirstMs;
}
BENCHMARK(BM_MenuFirstFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MenuScrollFrame(benchmark::State& state) {
  Game& game = Game::Get();
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  game.Open();
  eng::LoopScrollRect* list = game.Menu()->loopScroll.Get();
  const int rows = list->totalCount;
  const eng::RenderStats* stats = game.ui->Stats();
  // One frame per row down the list and back up.
  auto pass = [&] {
    for (int i = 0; i < rows; ++i) {
      list->ScrollToCell(i, 0);
      game.run->Step();
    }
    for (int i = rows - 1; i >= 0; --i) {
      list->ScrollToCell(i, 0);
      game.run->Step();
    }
  };
  pass();  // the first pass meets every row's texts
  const int64_t before = stats->textRasterizations;
  pass();
  const int64_t second = stats->textRasterizations - before;
  int i = 0;
  for (auto _ : state) {
    list->ScrollToCell(i, 0);
    game.run->Step();
    i = (i + 1) % rows;
  }
  state.counters["texts_second_pass"] = static_cast<double>(second);
  game.Dispose();
  if (second > 0) state.SkipWithError("scrolling again rasterised texts of rows already seen");
}
BENCHMARK(BM_MenuScrollFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  eng::Log::SetEchoLevel(eng::LogLevel::Error);
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterGameSceneComponents();
  RegisterActorComponents();
  RegisterHomeComponents();
  RegisterAdsComponents();
  RegisterMenuComponents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
