// What a player feels of the balloon darts: the physics of a full board (21 balloons on the
// turning disk, a dart in the air) in one fixed step, with the landing dart's point test, and
// one whole frame of the darts' scene while a dart is being aimed.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/template/EngineComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "sidegames/darts/DartMgr.h"
#include "sidegames/darts/PanelBallon.h"
#include "sidegames/games/SideGameComponents.h"

namespace {

struct Board {
  eng::Engine engine;
  DartMgr* mgr = nullptr;
  Board() {
    eng::Log::SetEchoLevel(eng::LogLevel::Error);
    eng::RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterSideGameComponents();
    ResPath::Init();
    LanguageManager::Init();
    eng::Node* scene = PoolManager::CreateObject("BallonScene", nullptr, true);
    engine.Tick(1.0 / 60);  // the window opens: a fresh board and the buy panel
    mgr = scene->Find("PanelBallon")->GetComponent<DartMgr>();
    scene->Find("PanelBallon/panelBuy")->SetActive(false);  // as after "Buy"
    mgr->OnPlay(DartMgr::maxDartNum, false);
    engine.Tick(1.0 / 60);
  }
};

void BM_DartBoardPhysicsStep(benchmark::State& state) {
  Board board;
  eng::Physics2D& physics = board.engine.Service<eng::Physics2D>();
  eng::Node* disk = board.mgr->disk;
  const eng::Vec2 centre = disk->WorldPosition().XY();
  float angle = 0;
  int hits = 0;
  for (auto _ : state) {
    angle -= 0.6f;  // the disk turns between steps, so every collider moves
    disk->SetLocalRotation(angle);
    physics.Step();
    hits += static_cast<int>(physics.OverlapPointAll({centre.x + 185.0f, centre.y}).size());
  }
  benchmark::DoNotOptimize(hits);
  state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
}
BENCHMARK(BM_DartBoardPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_DartSceneFrameWhileAiming(benchmark::State& state) {
  Board board;
  eng::EventSystem& input = eng::EventSystem::Of(board.engine);
  input.OnPointerDown(0, 540, 1300);
  board.engine.Tick(1.0 / 60);
  float x = 540;
  for (auto _ : state) {
    x = x > 700 ? 380 : x + 3;
    input.OnPointerMove(0, x, 1200);
    board.engine.Tick(1.0 / 60);
  }
  state.counters["aiming"] = board.mgr->isPressDown ? 1 : 0;
}
BENCHMARK(BM_DartSceneFrameWhileAiming)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
