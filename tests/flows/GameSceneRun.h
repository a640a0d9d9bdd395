#pragma once
// The game's own scene, made from its templates and run as the headless launcher runs it:
// a fresh memory store written from a profile (store keys as JSON), 40 ms frames on a fake
// wall clock, stepped until the launch bar has started the restaurant.
//
//   GameSceneRun game("{\"Staff_Levelfwy_fw1\": 0}", 7);
//   game.Run(30);
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "framework/FrameworkComponents.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/StartScene.h"
#include "framework/language/LanguageManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/stats/StoreProfile.h"
#include "sim/tables/ActorComponents.h"
#include "tests/flows/kit/RestaurantKit.h"

class GameSceneRun {
 public:
  static constexpr double kFrame = 0.04;

  explicit GameSceneRun(const std::string& profileJson, uint64_t seed)
      : clock_(eng::DateTime(2026, 5, 12, 9, 30, 0)) {
    Reset(seed);
    std::string error;
    EXPECT_TRUE(StoreProfile::WriteText(profileJson, error)) << error;
    eng::Random::Seed(seed);
    engine = std::make_unique<eng::Engine>();
    eng::Template::Instantiate(engine->GetScene(), "GameScene");
    runner = std::make_unique<eng::HeadlessRunner>(*engine, kFrame);
    runner->FollowClock(&clock_.clock);
    EXPECT_TRUE(runner->StepUntil([] { return ScriptMain::isUpdate; }, 1000)) << "the launch never finished";
    startedAt = eng::Time::GameTime();
  }
  ~GameSceneRun() {
    runner.reset();
    engine.reset();
    Reset(1);
  }
  GameSceneRun(const GameSceneRun&) = delete;
  GameSceneRun& operator=(const GameSceneRun&) = delete;

  void Run(double seconds) { runner->RunSeconds(seconds); }
  // Steps until `done` holds, at most `seconds` of game time; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    return runner->StepUntil(done, static_cast<int64_t>(seconds / kFrame + 0.5));
  }

  static void Reset(uint64_t seed) {
    eng::RegisterEngineComponents();
    RegisterFrameworkComponents();
    RegisterActorComponents();
    RegisterGameSceneComponents();
    RestaurantKit::ResetWorld(seed);
    ScriptMain::ResetForTests();
    RoomMgr::ResetForTests();
    StartScene::ResetForTests();
    ApplicationManager::ResetForTests();
    Timer::ResetForTests();
    UIManager::ResetForTests();
    LanguageManager::ResetForTests();
  }

  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::HeadlessRunner> runner;
  double startedAt = 0;  // game time at which the simulation started

 private:
  eng::ScopedFakeClock clock_;
};
