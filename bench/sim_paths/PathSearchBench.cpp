// One route search on the dining hall's walk grid, as the game's walkers ask for them: from
// the hall's entrance to the far tables, from the pass to every table, and a long diagonal.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "framework/FrameworkComponents.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/tables/ActorComponents.h"

namespace {

struct Hall {
  std::unique_ptr<eng::Engine> engine;
  PathHouseMgr* grid = nullptr;
  Hall() {
    eng::RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterActorComponents();
    RegisterGameSceneComponents();
    engine = std::make_unique<eng::Engine>();
    eng::Template::Instantiate(engine->GetScene(), "GameScene_HouseIn");
    grid = PathHouseMgr::Inst;
    grid->EnsureReady();
  }
};

void BM_HallSearch(benchmark::State& state) {
  Hall hall;
  PathHouseMgr& g = *hall.grid;
  std::vector<std::pair<GridCell, GridCell>> walks;
  for (PathPoint* p : g.pathPoint) walks.push_back({g.goOutPoint->point, p->point});
  for (PathPoint* p : g.pathPoint) walks.push_back({g.takePoint->point, p->point});
  size_t i = 0;
  size_t cells = 0;
  for (auto _ : state) {
    const auto& [from, to] = walks[i++ % walks.size()];
    const std::vector<PathPoint*> path = g.GetPath(from, to);
    cells += path.size();
    benchmark::DoNotOptimize(path.data());
  }
  state.counters["cells"] =
      benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HallSearch);

// The longest walk of the hall: one corner to the other.
void BM_HallSearchCornerToCorner(benchmark::State& state) {
  Hall hall;
  PathHouseMgr& g = *hall.grid;
  for (auto _ : state) {
    const std::vector<PathPoint*> path = g.GetPath({0, 0}, {24, 4});
    benchmark::DoNotOptimize(path.data());
  }
}
BENCHMARK(BM_HallSearchCornerToCorner);

}  // namespace

BENCHMARK_MAIN();
