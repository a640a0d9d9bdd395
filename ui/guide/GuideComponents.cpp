/*
 * Connects the tutorial to start-up and to the rest of the game. RegisterGuideComponents adds the
 * window and its sorting layer, and InstallGuide fills hooks that other parts call to ask about or
 * show a guide. When the startGuides hook runs, StartGuides puts a driver node in the scene whose
 * Update ticks GuideMgr each frame, and begins the tour if asked to. The hooks look the model and
 * manager up when called, so they can be installed before either exists.
 */
#include "ui/guide/GuideComponents.h"

#include "data/models/DataManager.h"
#include "data/models/ModelHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Canvas.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "sim/controller/ScriptMain.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorHooks.h"
#include "ui/guide/Guide.h"
#include "ui/guide/GuideMgr.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/PanelGuide.h"
#include "ui/home/PanelHome.h"

namespace {

// Runs the guides' frame: loading steps, waiting chains, the first rubbish.
class GuideDriver final : public eng::Component {
 protected:
  void Update() override {
    if (eng::Engine* engine = eng::Engine::Current()) GuideMgr::Inst().Tick(engine->GetScene());
  }
};

// Without a loaded guide model the main chain counts as passed, so nothing waits for a tour that
// cannot run.
bool LevelPassed() {
  Guide* guide = Guide::Find();
  return !guide || guide->IsPass(GuideSteps::kLevel);
}

void StartGuides(bool tutorial) {
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) return;
  eng::Node* driver = engine->GetScene().CreateNode("GuideDriver");
  driver->AddComponent<GuideDriver>();
  // The driver is made even without the tour, since the other guides also load their steps through
  // Tick.
  if (!tutorial) return;
  if (RoomMgr::Inst) RoomMgr::Inst->SetScrollState(false);  // the tour keeps the view still
  GuideMgr::Inst().StartTour();
}

}  // namespace

void RegisterGuideComponents() {
  std::vector<std::string> layers = eng::Canvas::SortingLayers();
  if (eng::Canvas::SortingLayerIndex(GuideMgr::kSortingLayer) < 0) {
    layers.erase(layers.begin());  // "Default" is always first
    layers.push_back(GuideMgr::kSortingLayer);
    eng::Canvas::SetSortingLayers(layers);
  }
  RegisterWindow<PanelGuide>();
}

void InstallGuide() {
  DataManager::SetFactory<Guide>();
  ActorHooks& actors = ActorHooks::Inst();
  actors.guidePassed = [](const std::string& id) {
    if (Guide* guide = Guide::Find()) return guide->IsPass(id);
    // Before the model is loaded the stored mark is read directly; the key must match the one
    // GuideHindle builds.
    return eng::Prefs::GetInt("Guide_Pass" + id, 0) == 1;
  };
  actors.guiding = [] { return GuideMgr::isGuiding; };
  // The main chain's own step: a step of another guide never moves it on.
  actors.guideIndex = [] { return GuideMgr::Inst().LastIndexOf(GuideSteps::kLevel); };
  actors.showGuide = [](const std::string& id, int index) { GuideMgr::Inst().OnGuide(id, index); };

  // Unlike guideIndex above, this one gives 0, not -1, before the chain's first step.
  PanelHome::Hooks().guideIndex = [] { return GuideMgr::CurIndex(); };
  PanelHome::Hooks().guideRunning = [] { return GuideMgr::isGuiding; };
  // The task bar waits for the end of the tour.
  PanelHome::Hooks().opened.push_back([](UIWindowBase* home) {
    if (LevelPassed() || !home) return;
    if (eng::Node* holder = home->GetNode()->FindChild("PanelTask")) holder->SetActive(false);
  });

  ModelHooks::IsGuideComplete() = [] { return !ScriptMain::Inst || ScriptMain::Inst->IsGuideComplete(); };
  ModelHooks::IsGuideWindowActive() = [] {
    PanelGuide* panel = GuideMgr::Inst().Panel();
    return panel && UIManager::IsExitShowUI(panel) && panel->GetNode()->ActiveInHierarchy();
  };

  ScriptMain::Hooks().tutorialPending = [] { return !LevelPassed(); };
  ScriptMain::Hooks().startGuides = StartGuides;
}
