// Opening and closing a window that is already made (the hidden pool reuses it), and one
// frame of the timer service with 1,000 live timers.
//   bench_framework --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "framework/FrameworkComponents.h"
#include "framework/panels/PanelLoading.h"
#include "framework/pool/ResPath.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"

namespace {

void BM_OpenAndCloseACachedWindow(benchmark::State& state) {
  eng::Engine engine;
  RegisterFrameworkComponents();
  ResPath::Init();
  UIManager::Init();
  UIManager::CloseUIWindow(UIManager::OpenUIWindow<PanelLoading>(), true);  // made once, now hidden
  for (auto _ : state) {
    PanelLoading* w = UIManager::OpenUIWindow<PanelLoading>();
    UIManager::CloseUIWindow(w, true);
    benchmark::DoNotOptimize(w);
  }
  UIManager::ResetForTests();
}
BENCHMARK(BM_OpenAndCloseACachedWindow)->Unit(benchmark::kMicrosecond);

void BM_TimerFrame(benchmark::State& state) {
  Timer::ResetForTests();
  const int n = static_cast<int>(state.range(0));
  int fired = 0;
  // Mostly long delays, as the game has them; one in ten repeats every few frames.
  for (int i = 0; i < n; ++i) {
    if (i % 10 == 0)
      Timer::AddTimer(0.05 + 0.001 * i, false, -1, "tick", [&fired](const TimerArgs&) { ++fired; });
    else
      Timer::DelayCallBack(1.0e6, [&fired] { ++fired; });
  }
  for (auto _ : state) Timer::Update(1.0 / 60.0, 1.0 / 60.0);
  benchmark::DoNotOptimize(fired);
  state.counters["live"] = static_cast<double>(Timer::Count());
  Timer::ResetForTests();
}
BENCHMARK(BM_TimerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  eng::Log::SetEchoLevel(eng::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
