#pragma once
// The whole game with every screen the tour passes through and the tutorial installed, over
// a fresh profile: the launch bar ends in the tour's first step. Taps go through the input
// system at the centre of what they tap, as a player's finger would.
#include <string>

#include "data/models/ModelHooks.h"
#include "engine/widgets/Canvas.h"
#include "progress/online/OnlineComponents.h"
#include "progress/tasks/TaskComponents.h"
#include "tests/ui/shop/ShopFixture.h"
#include "ui/guide/Guide.h"
#include "ui/guide/GuideComponents.h"
#include "ui/guide/GuideMgr.h"
#include "ui/guide/PanelGuide.h"
#include "ui/level/LevelComponents.h"
#include "ui/menu/MenuComponents.h"

namespace test {

class GuideGame : public ShopGame {
 protected:
  GuideGame() { ResetGuide(); }
  ~GuideGame() override {
    run.reset();
    engine.reset();
    ResetGuide();
  }
  static void ResetGuide() {
    GuideMgr::ResetForTests();
    ModelHooks::ResetForTests();
    Guide::PassAllAtInit() = false;
    RegisterMenuComponents();
    RegisterLevelComponents();
    RegisterGuideComponents();
    RegisterTaskComponents();
    RegisterOnlineComponents();
  }
  // Starts the game and runs until the launch bar has ended (the tour, or the simulation,
  // has begun).
  void StartGuided(bool draw = false) {
    engine = std::make_unique<eng::Engine>();
    if (draw) {
      std::string error;
      auto surface = eng::SurfaceDisplay::Create(540, 960, error);
      ASSERT_TRUE(surface) << error;
      display = surface.get();
      eng::Screen::Of(*engine).SetDisplay(std::move(surface));
      eng::UiRenderer::Of(*engine);
    }
    eng::Screen::Of(*engine).SetListener(&eng::EventSystem::Of(*engine));
    InstallHomeHooks();
    InstallMenuHooks();
    InstallStaffHooks();
    InstallRewardHooks();
    InstallTaskChain();
    InstallOnlineAward();
    InstallGuide();  // after the task chain, as the program does
    eng::Template::Instantiate(engine->GetScene(), "GameScene");
    InstallDecorationHooks();
    run = std::make_unique<eng::HeadlessRunner>(*engine, 0.04);
    run->FollowClock(&clock.clock);
    ASSERT_TRUE(run->StepUntil([] { return ScriptMain::Inst && ScriptMain::Inst->HasRealyStarted(); }, 25 * 30));
    run->Step();
    home = UIManager::GetUI<PanelHome>();
  }
  static GuideMgr& Mgr() { return GuideMgr::Inst(); }
  static bool Passed(const std::string& id) { return Guide::Find() && Guide::Find()->IsPass(id); }
  static PanelGuide* Overlay() { return GuideMgr::Inst().Panel(); }
  static bool OverlayShown() {
    PanelGuide* p = Overlay();
    return p && UIManager::IsExitShowUI(p) && p->GetNode()->ActiveInHierarchy() && p->GetObject("obj")->ActiveSelf();
  }
  // What a finger on the centre of `n` would press: the topmost raycast target there.
  eng::Node* HitAt(eng::Node* n) { return eng::EventSystem::Of(*engine).RaycastCanvas(CanvasCentre(n)); }
  // Taps the overlay's full-screen area away from every highlighted object (its top corner).
  void TapOverlay() {
    const eng::Vec2 p{60, 60};
    eng::EventSystem::Of(*engine).OnPointerDown(0, p.x, p.y);
    run->Step();
    eng::EventSystem::Of(*engine).OnPointerUp(0, p.x, p.y);
    run->Step();
  }
};

}  // namespace test
