/*
 * Connects the farm to the rest of the game at start-up. One function makes the farm's components
 * and windows known by name or type; the other fills the room hooks, through which the rooms reach
 * the farm without including its headers. The hooks look up Farm::Inst at each call, so they do
 * nothing or answer false while no farm exists.
 */
#include "sidegames/farm/FarmComponents.h"

#include "data/models/DataManager.h"
#include "engine/template/ComponentRegistry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIRegistry.h"
#include "sidegames/farm/Crop.h"
#include "sidegames/farm/CropItem.h"
#include "sidegames/farm/Farm.h"
#include "sidegames/farm/Land.h"
#include "sidegames/farm/PanelFramHome.h"
#include "sidegames/farm/PanelSeedStore.h"
#include "sidegames/farm/PanelSeedTime.h"
#include "sidegames/farm/SaleMan.h"
#include "sidegames/farm/SeedItem.h"
#include "sidegames/farm/Thief.h"
#include "sim/rooms/RoomHooks.h"
#include "sim/rooms/RoomMgr.h"

void RegisterFarmComponents() {
  auto& r = eng::ComponentRegistry::Instance();
  r.Register<Land>("Land");
  r.Register<CropItem>("CropItem");
  r.Register<Farm>("Farm");
  RegisterWindow<PanelFramHome>();
  RegisterWindow<PanelSeedTime>();
  RegisterWindow<PanelSeedStore>();
  r.Register<SeedItem>("SeedItem");
  r.Register<Thief>("Thief");
  r.Register<SaleMan>("SaleMan");
}

void InstallFarmHooks() {
  // Plots and seed items take their crops from this model; without it the items hide and a loaded
  // plot with a crop is cleared.
  DataManager::SetFactory<Crop>();
  RoomHooks& h = RoomMgr::Hooks();
  h.initFarm = [](eng::Node* backyard) { Farm::Attach(backyard); };
  h.anyPlotReadyToReap = [] { return Farm::Inst && Farm::Inst->AnyReap(); };
  h.anyPlotWithCrop = [] { return Farm::Inst && Farm::Inst->HasCropLand(); };
  h.refreshSeedItems = [] {
    if (Farm::Inst) Farm::Inst->RefreshSeedItems();
  };
  h.thiefShowing = [] { return Farm::Inst && Farm::Inst->thief && Farm::Inst->thief->IsShow(); };
  h.thiefWaiting = [] { return Farm::Inst && Farm::Inst->thief && Farm::Inst->thief->IsCouldRun(); };
  h.thiefShow = [] {
    if (Farm::Inst && Farm::Inst->thief) Farm::Inst->thief->OnShow();
  };
  h.saleManEntering = [](bool isTarget) {
    // The vendor is told of an entry only once the farm is open.
    if (Farm::Inst && Farm::Inst->saleMan && Farm::Inst->IsUnlock()) Farm::Inst->saleMan->OnEntering(isTarget);
  };
  h.openFarmWindow = [] { UIManager::OpenUIWindow<PanelFramHome>(); };
  h.closeFarmWindow = [] {
    // Also returns the selected plot from Seeding to empty.
    if (Farm::Inst) Farm::Inst->Btn_SeedCancel();  // the chooser does not stay open behind the next room
    if (auto* w = UIManager::GetUI<PanelFramHome>()) UIManager::CloseUIWindow(w, false);
  };
}
