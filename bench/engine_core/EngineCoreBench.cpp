// One frame of a busy scene, and the tween step, per object.
//   bench_engine_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The smallest real update: reads the frame time and advances its own state.
class Ticker : public eng::Component {
 public:
  double elapsed = 0.0;

 protected:
  void Update() override { elapsed += eng::Time::DeltaTime(); }
};

// Rate and invert together turn the total into seconds per item: 10000 items over 100 iterations
// in 0.05 s show as 50 ns. items is the count handled in one iteration.
void PerItem(benchmark::State& state, double items) {
  state.counters["per_item"] = benchmark::Counter(items * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameOfUpdatingComponents(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::Engine engine;
  eng::Node* root = engine.GetScene().CreateNode("Root");
  for (int i = 0; i < n; ++i) root->CreateChild("Node")->AddComponent<Ticker>();
  // Run before the timed loop, so the one-time start work isn't counted as frame cost.
  engine.Tick(kFrame);  // the start pass
  for (auto _ : state) engine.Tick(kFrame);
  // Reads one result back so the updates count as used; Child(0) needs n to be at least 1.
  benchmark::DoNotOptimize(root->Child(0)->GetComponent<Ticker>()->elapsed);
  PerItem(state, n);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TweenStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::Engine engine;
  eng::Node* root = engine.GetScene().CreateNode("Root");
  for (int i = 0; i < n; ++i) {
    eng::Node* node = root->CreateChild("Node");
    // Durations run from 0.5 s to 1.499 s for 1000 tweens, so they don't all turn round on the
    // same frame. Endless yoyo loops keep them running however many iterations the benchmark
    // picks.
    eng::Tween::AnchorPosX(node, 100.0f, 0.5 + 0.001 * i)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
  }
  eng::TweenRunner& runner = eng::TweenRunner::Of(engine);
  engine.Tick(kFrame);
  // Steps the runner directly, leaving the rest of the engine's frame out of the figure.
  for (auto _ : state) runner.Step(kFrame, kFrame);
  // per_item divides by n, so the figure holds only while all n tweens are still alive.
  if (runner.LiveCount() != static_cast<size_t>(n)) state.SkipWithError("tweens ended during the run");
  PerItem(state, n);
}
BENCHMARK(BM_TweenStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
