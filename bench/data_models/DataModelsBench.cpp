// Start-up cost of the catalogues: DataManager::Init over the game's own tables in the
// build's assets (bin/assets), on a fresh memory store each time. Run from any folder;
// the assets are found next to the program.
#include <benchmark/benchmark.h>

#include <iostream>

#include "data/models/DataManager.h"
#include "data/tables/LocalTables.h"
#include "engine/store/Prefs.h"

namespace {

void BM_DataManagerInit(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    DataManager::ResetForTests();
    eng::Prefs::ResetForTests();
    state.ResumeTiming();
    DataManager::Init();
  }
  DataManager::ResetForTests();
}
BENCHMARK(BM_DataManagerInit)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// Every table file of one language folder plus the texts and ad levels, parsed: what
// start-up costs once the later layers' models load theirs too.
void BM_ParseEveryTable(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadLocal<LocalRestaurant>());
    benchmark::DoNotOptimize(LoadLocal<LocalDish>());
    benchmark::DoNotOptimize(LoadLocal<LocalDecorationPart>());
    benchmark::DoNotOptimize(LoadLocal<LocalDecoration>());
    benchmark::DoNotOptimize(LoadLocal<LocalStaff>());
    benchmark::DoNotOptimize(LoadLocal<LocalGuest>());
    benchmark::DoNotOptimize(LoadLocal<LocalTask>());
    benchmark::DoNotOptimize(LoadLocal<LocalOnLineAward>());
    benchmark::DoNotOptimize(LoadLocal<LocalPayAward>());
    benchmark::DoNotOptimize(LoadLocal<LocalCloth>());
    benchmark::DoNotOptimize(LoadLocal<LocalSignIn>());
    benchmark::DoNotOptimize(LoadLocal<LocalCrop>());
    benchmark::DoNotOptimize(LoadLocal<LocalAchievement>());
    benchmark::DoNotOptimize(LoadLocal<LocalSelection>());
    benchmark::DoNotOptimize(LoadLocal<LocalGuide>());
    benchmark::DoNotOptimize(LoadLocal<LocalLanguage>());
    benchmark::DoNotOptimize(LoadLocal<LocalAdLevel>());
  }
}
BENCHMARK(BM_ParseEveryTable)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
