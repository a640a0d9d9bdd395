// One whole frame (simulation and drawing) of the home screen over the dining hall while the
// restaurant works, on the software renderer into an offscreen 540 x 960 surface. Reports the
// texts rasterised per frame, and fails when a frame rasterises a text although no text
// changed (content, style or size).
//   bench_ui_home_frame --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/models/AdLevelManager.h"
#include "data/models/DataManager.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/display/Screen.h"
#include "engine/display/SurfaceDisplay.h"
#include "engine/input/EventSystem.h"
#include "engine/render/RenderContext.h"
#include "engine/store/Prefs.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRenderer.h"
#include "framework/FrameworkComponents.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/AdsComponents.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorComponents.h"
#include "ui/home/HomeComponents.h"
#include "ui/home/PanelHome.h"

namespace {

constexpr double kFrame = 0.04;  // whole milliseconds: the fake wall clock keeps pace

struct TextState {
  eng::Text* text;
  std::string value;
  float w, h;
  int size;
};

std::vector<TextState> Snapshot(eng::Scene& scene) {
  std::vector<TextState> out;
  for (size_t i = 0; i < scene.RootCount(); ++i) {
    std::vector<eng::Text*> texts;
    scene.Root(i)->GetComponentsInChildren(texts);
    for (eng::Text* t : texts) {
      const eng::Vec2 s = t->GetNode()->Size();
      out.push_back({t, t->GetText(), s.x, s.y, t->FontSize()});
    }
  }
  return out;
}

bool SameTexts(const std::vector<TextState>& a, const std::vector<TextState>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].text != b[i].text || a[i].value != b[i].value || a[i].w != b[i].w || a[i].h != b[i].h ||
        a[i].size != b[i].size)
      return false;
  return true;
}

// The game, made once for every run of the benchmark (its singletons live per process).
struct Game {
  eng::ScopedFakeClock clock{eng::DateTime(2026, 3, 11, 10, 0, 0)};
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::HeadlessRunner> run;
  eng::UiRenderer* ui = nullptr;
  std::string error;

  Game() {
    eng::Prefs::ResetForTests();
    // The first worker of every role hired and the tutorial's steps behind the player, so the
    // hall works on its own: guests served, bills paid, rubbish swept, coins counting up.
    for (const char* id : {"fwy_fw1", "fwy_cf1", "fwy_sy1", "fwy_xw1", "fwy_qj1", "fwy_yb1"})
      eng::Prefs::SetInt(std::string("Staff_Level") + id, 0);
    eng::Prefs::SetInt("Guide_PassRubbish", 1);
    eng::Prefs::SetInt("Guide_PassLevel", 1);
    engine = std::make_unique<eng::Engine>();
    auto surface = eng::SurfaceDisplay::Create(540, 960, error);
    if (!surface) return;
    eng::Screen::Of(*engine).SetDisplay(std::move(surface));
    ui = &eng::UiRenderer::Of(*engine);
    ui->SetWholeFrames(true);  // the cost of a whole frame, not of the part that changed
    eng::Screen::Of(*engine).SetListener(&eng::EventSystem::Of(*engine));
    InstallHomeHooks();
    eng::Template::Instantiate(engine->GetScene(), "GameScene");
    run = std::make_unique<eng::HeadlessRunner>(*engine, kFrame);
    run->FollowClock(&clock.clock);
    run->StepUntil([] { return ScriptMain::isUpdate; }, 1000);
    if (!UIManager::GetUI<PanelHome>() || !RoomMgr::Inst || RoomMgr::Inst->curRoom != Room::HouseIn) {
      error = "the home screen is not open over the dining hall";
      return;
    }
    run->RunSeconds(90);  // guests seated, ordering and eating; staff at work
  }
  static Game& Get() {
    static Game game;
    return game;
  }
};

void BM_HomeFrameOverTheHallAtWork(benchmark::State& state) {
  Game& game = Game::Get();
  if (!game.error.empty()) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  const eng::RenderStats* stats = game.ui->Stats();
  const int64_t textsBefore = stats->textRasterizations;
  const int64_t coinsBefore = PlayerInfo::Inst().Coin();
  for (auto _ : state) game.run->Step();
  const double frames = static_cast<double>(state.iterations());
  state.counters["coins_earned"] = static_cast<double>(PlayerInfo::Inst().Coin() - coinsBefore);
  state.counters["texts_per_frame"] = static_cast<double>(stats->textRasterizations - textsBefore) / frames;
  state.counters["draw_calls"] = stats->drawCalls;

  // Untimed: frames in which no text changed must not rasterise any.
  int needless = 0, steady = 0;
  for (int i = 0; i < 300; ++i) {
    const std::vector<TextState> before = Snapshot(game.engine->GetScene());
    const int64_t rasterised = stats->textRasterizations;
    game.run->Step();
    if (!SameTexts(before, Snapshot(game.engine->GetScene()))) continue;
    ++steady;
    if (stats->textRasterizations != rasterised) ++needless;
  }
  state.counters["steady_frames"] = steady;
  state.counters["needless_text_rasters"] = needless;
  if (needless > 0) state.SkipWithError("a text was rasterised in a frame where no text changed");
}
BENCHMARK(BM_HomeFrameOverTheHallAtWork)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  eng::Log::SetEchoLevel(eng::LogLevel::Error);
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterGameSceneComponents();
  RegisterActorComponents();
  RegisterHomeComponents();
  RegisterAdsComponents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
