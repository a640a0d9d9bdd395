#pragma once
// A game scene with just the controller (and the application manager it launches), on a
// fake wall clock that the headless loop advances, over a fresh memory store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/models/AdLevelManager.h"
#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/profile/PlayerInfo.h"
#include "data/store/SPrefs.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/store/Prefs.h"
#include "engine/template/EngineComponents.h"
#include "framework/FrameworkComponents.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/StartScene.h"
#include "framework/language/LanguageManager.h"
#include "framework/language/TextSizeManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorComponents.h"

namespace test {

inline void ResetGame() {
  // Registrations are process-wide and idempotent: the templates the framework makes need them.
  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterActorComponents();
  RegisterGameSceneComponents();
  eng::Prefs::ResetForTests();
  DataManager::ResetForTests();
  AdLevelManager::ResetForTests();
  PlayerInfo::ResetForTests();
  LanguageManager::ResetForTests();
  TextSizeManager::ResetForTests();
  ScriptMain::ResetForTests();
  RoomMgr::ResetForTests();
  StartScene::ResetForTests();
  ApplicationManager::ResetForTests();
  Timer::ResetForTests();
  UIManager::ResetForTests();
  PoolManager::ResetForTests();
  ResPath::ResetForTests();
  SDK_GA_Manager::ResetForTests();
}

class ControllerTest : public ::testing::Test {
 protected:
  ControllerTest() : clock(eng::DateTime(2026, 3, 11, 10, 0, 0)) { ResetGame(); }
  ~ControllerTest() override {
    engine.reset();
    ResetGame();
  }

  // Builds the scene and runs the first frame (the controller's start-up).
  ScriptMain* Start() {
    engine = std::make_unique<eng::Engine>();
    eng::Node* root = engine->GetScene().CreateNode("GameScene");
    root->AddComponent<ApplicationManager>();
    main = root->AddComponent<ScriptMain>();
    run = std::make_unique<eng::HeadlessRunner>(*engine);
    run->FollowClock(&clock.clock);
    run->Step();
    return main;
  }
  // Quits the game (the controller is destroyed, as at the app's exit).
  void Quit() {
    run.reset();
    engine.reset();
    main = nullptr;
    ScriptMain::isUpdate = false;
    DataManager::ResetForTests();
    PlayerInfo::ResetForTests();
    StartScene::ResetForTests();
    ApplicationManager::ResetForTests();
    Timer::ResetForTests();
    UIManager::ResetForTests();
    SDK_GA_Manager::ResetForTests();
  }
  void RunSeconds(double s) { run->RunSeconds(s); }

  // Empties every decoration slot whose decoration raises offline earnings, so the
  // offline reward is the bare formula.
  static void RemoveOfflineDecorations() {
    DataManager::Init();
    auto& parts = DataManager::GetModle<DecorationPart>();
    auto& decorations = DataManager::GetModle<Decoration>();
    for (Room r : parts.data.Keys())
      for (DecorationPartHindle* slot : *parts.data.Find(r)) {
        const auto* d = decorations.GetDecoration(slot->decoration);
        if (d && d->data.decorationFunc == DecorationFunc::UpOfflineEarning)
          eng::Prefs::SetString(slot->DecorationIndex, "-1");
      }
    DataManager::ResetForTests();
  }

  eng::ScopedFakeClock clock;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::HeadlessRunner> run;
  ScriptMain* main = nullptr;
};

}  // namespace test
