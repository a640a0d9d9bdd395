// The economy simulator's speed: the greedy bot playing a week of three 20-minute periods a
// day (21 game starts, seven hours of play, the nights away). Goal: under a minute on one core.
#include <benchmark/benchmark.h>

#include <string>

#include "tools/sim/CanteenBot.h"

namespace {

void BM_SimulatedWeek(benchmark::State& state) {
  canteen_sim::Options o;
  o.days = 7;
  o.policy = canteen_sim::Policy::Greedy;
  o.periods = 3;
  o.periodSeconds = 20 * 60;
  int level = 0;
  for (auto _ : state) {
    std::string error;
    const canteen_sim::Result r = canteen_sim::Play(o, error);
    level = r.finalLevel;
    benchmark::DoNotOptimize(level);
  }
  state.counters["final_level"] = level;
}
BENCHMARK(BM_SimulatedWeek)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
