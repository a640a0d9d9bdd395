#pragma once
// The whole game as the program starts it: the game scene made from its template, the
// controller running its start-up, the launch bar, then the home screen over the dining
// hall; on a fake wall clock that the headless loop advances, over a fresh memory store.
// With `draw`, frames go to an offscreen 540 x 960 software surface.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
#include "engine/render/SpriteCatalog.h"
#include "engine/store/Prefs.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiRenderer.h"
#include "framework/FrameworkComponents.h"
#include "framework/app/ApplicationManager.h"
#include "framework/app/StartScene.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/AdsComponents.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorComponents.h"
#include "tests/sim/controller/ControllerFixture.h"
#include "ui/home/HomeComponents.h"
#include "ui/home/PanelHome.h"

namespace test {

inline void ResetHomeGame() {
  ResetGame();  // the controller's fixture: engine, framework, catalogues, profile, scene
  RegisterHomeComponents();
  RegisterAdsComponents();
  PanelHome::ResetForTests();
  MobileAdManager::ResetForTests();
}

class HomeGame : public ::testing::Test {
 protected:
  HomeGame() : clock(eng::DateTime(2026, 3, 11, 10, 0, 0)) { ResetHomeGame(); }
  ~HomeGame() override {
    run.reset();
    engine.reset();
    ResetHomeGame();
  }

  // Makes the game scene and runs until the launch bar has started the restaurant.
  // `made`: an engine already holding objects the game scene expects beside it.
  PanelHome* Start(bool draw = false, std::unique_ptr<eng::Engine> made = nullptr) {
    engine = made ? std::move(made) : std::make_unique<eng::Engine>();
    if (draw) {
      std::string error;
      auto surface = eng::SurfaceDisplay::Create(540, 960, error);
      EXPECT_TRUE(surface) << error;
      display = surface.get();
      eng::Screen::Of(*engine).SetDisplay(std::move(surface));
      eng::UiRenderer::Of(*engine);
    }
    eng::Screen::Of(*engine).SetListener(&eng::EventSystem::Of(*engine));
    InstallHomeHooks();
    eng::Template::Instantiate(engine->GetScene(), "GameScene");
    // 40 ms frames: whole milliseconds, so the wall clock keeps pace with game time.
    run = std::make_unique<eng::HeadlessRunner>(*engine, 0.04);
    run->FollowClock(&clock.clock);
    EXPECT_TRUE(run->StepUntil([] { return ScriptMain::isUpdate; }, 25 * 30))
        << "the launch bar starts the restaurant";
    home = UIManager::GetUI<PanelHome>();
    EXPECT_NE(home, nullptr) << "the controller opens the home screen";
    return home;
  }
  void Seconds(double s) { run->RunSeconds(s); }
  eng::Node* Child(const std::string& name) { return home->GetObject(name); }
  std::string TextOf(const std::string& name) { return home->GetText(name)->GetText(); }
  bool Shown(const std::string& name) { return Child(name)->ActiveInHierarchy(); }

  eng::ScopedFakeClock clock;
  std::unique_ptr<eng::Engine> engine;
  std::unique_ptr<eng::HeadlessRunner> run;
  eng::SurfaceDisplay* display = nullptr;
  PanelHome* home = nullptr;
};

}  // namespace test
