// What a player and a designer feel of the simulation: one frame of a full restaurant
// (every table busy, both benches taken, every worker hired, about forty figures walking),
// and the headless game's speed over one game hour on the game's own scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/kit/FullRestaurant.h"
#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/Staff.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/Presentation.h"
#include "framework/FrameworkComponents.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/StartScene.h"
#include "framework/language/LanguageManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/GuestGroup.h"
#include "sim/guests/Mover.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/staff/BaseStaff.h"
#include "sim/staff/StaffMgr.h"
#include "sim/stats/SimStats.h"
#include "sim/stats/StoreProfile.h"
#include "sim/tables/ActorComponents.h"
#include "sim/tables/Table.h"
#include "sim/tables/TableWait.h"
#include "tests/flows/kit/RestaurantKit.h"

namespace {

struct Crowd {
  int busyTables = 0, takenBenches = 0, walkers = 0;
};

Crowd Count(RestaurantKit& kit) {
  Crowd c;
  for (Table* t : kit.tables) c.busyTables += t->state != Table::State::Empty ? 1 : 0;
  for (TableWait* b : kit.benches) c.takenBenches += b->state == TableWait::State::Sit ? 1 : 0;
  for (GuestGroup* g : kit.orders->curGuest)
    for (const auto& m : g->guests)
      if (Guest* guest = m.Get(); guest && guest->mover->IsMove()) ++c.walkers;
  for (const auto& [id, s] : kit.figures)
    if (s->mover && s->mover->IsMove()) ++c.walkers;
  return c;
}

void BM_FullRestaurantFrame(benchmark::State& state) {
  eng::Log::SetEchoLevel(eng::LogLevel::Error);
  KitOptions o;
  o.unlockAll = true;
  o.seed = 99;
  for (const StaffData& row : []() {
         // Every staff row, hired: the ids come from the shipped table.
         RestaurantKit::ResetWorld(1);
         DataManager::Init();
         std::vector<StaffData> rows;
         for (const StaffHindle* s : DataManager::GetModle<Staff>().data) rows.push_back(s->data);
         return rows;
       }())
    o.hire.push_back(row.id);
  RestaurantKit kit(o);
  // Two groups a second and the most patient guests: the benches stay taken and the groups
  // that find no place keep the street crowded.
  for (DecorationHindle* d : DataManager::GetModle<Decoration>().data) {
    if (d->data.decorationFunc == DecorationFunc::UpGuestSpeed) d->data.funcValue = 0;
    if (d->data.decorationFunc == DecorationFunc::UpWaitTime) d->data.funcValue = 5;
  }
  DataManager::GetModle<Decoration>().GetDecoration("od_door_01")->data.funcValue = 0.95f;
  // Only the greeter speeds arrivals among the staff; keep it to the decoration's pace.
  DataManager::GetModle<Staff>().data.Find("fwy_yb1")->data.work = 0;
  DataManager::GetModle<Staff>().data.Find("fwy_cs")->data.work = 0;
  kit.Start();
  kit.orders->InitGuest(3);
  kit.Run(120);  // fill the tables and the benches

  Crowd low{100, 100, 1000}, sum;
  int64_t frames = 0;
  for (auto _ : state) {
    kit.Frames(1);
    if ((frames++ & 63) == 0) {
      const Crowd c = Count(kit);
      low.busyTables = std::min(low.busyTables, c.busyTables);
      low.takenBenches = std::min(low.takenBenches, c.takenBenches);
      low.walkers = std::min(low.walkers, c.walkers);
      sum.walkers += c.walkers;
    }
  }
  state.counters["busyTablesMin"] = low.busyTables;
  state.counters["benchesMin"] = low.takenBenches;
  state.counters["walkersMin"] = low.walkers;
  state.counters["walkersMean"] = static_cast<double>(sum.walkers) / static_cast<double>((frames + 63) / 64);
  state.counters["staff"] = static_cast<double>(kit.figures.size());
}
BENCHMARK(BM_FullRestaurantFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->Repetitions(5);

// The headless launcher's run: the game scene from its templates on the null display,
// frames of 0.04 s on a fake wall clock. Argument 0: a fresh profile with the first worker of every role; 1: every
// worker hired; 2: every worker, every decoration slot filled, the top restaurant level.
void BM_HeadlessGameHour(benchmark::State& state) {
  eng::Log::SetEchoLevel(eng::LogLevel::Error);
  double gameSeconds = 0, wallSeconds = 0, staff = 0;
  for (auto _ : state) {
    state.PauseTiming();
    eng::RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterActorComponents();
    RegisterGameSceneComponents();
    RestaurantKit::ResetWorld(7);
    ScriptMain::ResetForTests();
    RoomMgr::ResetForTests();
    StartScene::ResetForTests();
    ApplicationManager::ResetForTests();
    Timer::ResetForTests();
    UIManager::ResetForTests();
    LanguageManager::ResetForTests();
    std::string profile =
        "{\"Guide_PassRubbish\": 1, \"Guide_PassLevel\": 1, \"Staff_Levelfwy_fw1\": 0, "
        "\"Staff_Levelfwy_cf1\": 0,"
        " \"Staff_Levelfwy_sy1\": 0, \"Staff_Levelfwy_xw1\": 0, \"Staff_Levelfwy_qj1\": 0, "
        "\"Staff_Levelfwy_yb1\": 0}";
    if (state.range(0) > 0) {
      DataManager::Init();
      profile = bench::FullRestaurantProfile(state.range(0) == 2, state.range(0) == 2);
      RestaurantKit::ResetWorld(7);  // the game reads the tables itself
    }
    std::string error;
    if (!StoreProfile::WriteText(profile, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    eng::ScopedFakeClock clock(eng::DateTime(2026, 5, 12, 9, 30, 0));
    state.ResumeTiming();
    const auto began = std::chrono::steady_clock::now();
    {
      eng::Engine engine;
      eng::Presentation::UseHeadless(engine);  // as the launcher: nothing drawn
      eng::Template::Instantiate(engine.GetScene(), "GameScene");
      eng::HeadlessRunner run(engine, 0.04);
      run.FollowClock(&clock.clock);
      run.RunSeconds(3600);
      gameSeconds += 3600;
      staff = static_cast<double>(StaffMgr::Inst ? StaffMgr::Inst->staffs.size() : 0);
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    benchmark::DoNotOptimize(SimStats::Inst().groupsArrived);
  }
  state.counters["xRealTime"] = gameSeconds / wallSeconds;
  state.counters["groupsSeated"] = static_cast<double>(SimStats::Inst().groupsSeated);
  state.counters["staff"] = staff;
}
BENCHMARK(BM_HeadlessGameHour)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
