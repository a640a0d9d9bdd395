/*
 * Connects the visitor characters and the home screen by storing small lambdas in three hook
 * objects. Each lambda looks up its target when it is called, so installing does not need the
 * visitors or the window to exist yet. With no target, the queries answer false or 0 and the
 * actions do nothing.
 */
#include "ui/home/VisitorLinks.h"

#include "framework/ui/UIManager.h"
#include "sim/tables/ActorHooks.h"
#include "sim/visitors/Caishen.h"
#include "sim/visitors/Checker.h"
#include "sim/visitors/VisitorHooks.h"
#include "ui/home/PanelHome.h"

void InstallVisitorLinks() {
  ActorHooks& actors = ActorHooks::Inst();
  actors.caishenShowing = [] { return Caishen::Inst && Caishen::Inst->IsShow(); };
  actors.checkerShowing = [] { return Checker::Inst && Checker::Inst->IsShow(); };
  actors.caishenCruise = [] {
    if (Caishen::Inst) Caishen::Inst->OnCruise();
  };
  actors.checkerCheck = [] {
    if (Checker::Inst) Checker::Inst->OnCheck();
  };
  VisitorHooks& visitors = VisitorHooks::Inst();
  visitors.homeButton = [](int button, bool show) {
    PanelHome* home = UIManager::GetUI<PanelHome>();
    if (!home) return;
    // The hook carries a plain int, which must be a RoomBtn value from 0 (thief) to 3 (seed).
    const auto b = static_cast<PanelHome::RoomBtn>(button);
    if (show)
      home->ShowButton(b);
    else
      home->CloseButton(b);
  };
  visitors.refreshCaishenLabel = [] {
    if (PanelHome* home = UIManager::GetUI<PanelHome>()) home->UpdateCaishen();
  };
  HomeHooks& home = PanelHome::Hooks();
  home.caishenX = [] { return Caishen::Inst ? Caishen::Inst->GetNode()->AnchoredPosition().x : 0.0f; };
  home.checkerX = [] { return Checker::Inst ? Checker::Inst->GetNode()->AnchoredPosition().x : 0.0f; };
  home.caishenClick = [] {
    if (Caishen::Inst) Caishen::Inst->Btn_Click();
  };
}
