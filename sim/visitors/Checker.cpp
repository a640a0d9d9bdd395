/*
 * Runs one inspection visit as a chain: OnCheck places the figure at the grid's way out and sends
 * it to a rubbish spot, OnArrive decides whether a ticket is written, and Leave walks it back and
 * hides it. The mover's callbacks and one timer carry the visit from step to step, with target as
 * the link between them. The fine is worked out here, but PanelTicket charges it.
 */
#include "sim/visitors/Checker.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "engine/interact/Animator.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/guests/Mover.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/tables/ActorFx.h"
#include "sim/visitors/PanelTicket.h"
#include "sim/visitors/VisitorHooks.h"

Checker* Checker::Inst = nullptr;

namespace {
constexpr double kWriteSeconds = 1.1;
void HomeCheckerButton(bool show) {
  if (VisitorHooks::Inst().homeButton) VisitorHooks::Inst().homeButton(2, show);
}
}  // namespace

// Inst is set before the bound_ test, so a repeated Awake takes the pointer back without hiding
// the figure or binding the mover again.
void Checker::Awake() {
  Inst = this;
  if (bound_) return;
  bound_ = true;
  mover = GetComponent<Mover>();
  if (!mover) mover = AddComponent<Mover>();
  mover->moveAnim = [this](bool moving) { SetAnim("walk", moving); };
  GetNode()->SetActive(false);
}

void Checker::OnDestroy() {
  // The comparison keeps a newer instance's pointer when an older one is destroyed.
  if (Inst == this) Inst = nullptr;
}

bool Checker::IsShow() const { return GetNode()->ActiveSelf(); }

int Checker::Fine() {
  return DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().curLevel().rubishCost : 0;
}

// A fine of 500 against 120 coins takes 120; a negative balance gives 0, so a fine never turns
// into a payment to the player.
int64_t Checker::Payable(int64_t fine, int64_t coins) { return std::max<int64_t>(0, std::min(fine, coins)); }

void Checker::SetAnim(const char* flag, bool on) {
  if (auto* a = GetComponent<eng::Animator>()) a->SetBool(flag, on);
}

void Checker::OnCheck() {
  ActorFx::Play("jcy");
  HomeCheckerButton(true);
  target = RubbishMgr::Inst ? RubbishMgr::Inst->GetCheckPoint() : nullptr;
  PathHouseMgr* grid = PathHouseMgr::Inst;
  // The figure is moved before it is activated, so it does not show up first where it last stood.
  if (grid && grid->goOutPoint) GetNode()->SetWorldPosition(grid->goOutPoint->GetNode()->WorldPosition());
  GetNode()->SetActive(true);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Checker_Arrive_Times);
  PathPoint* spot = target ? target->GetPathPoint() : nullptr;
  if (!spot) {
    Leave();
    return;
  }
  mover->MoveToPoint(spot, [this] { OnArrive(); });
}

void Checker::OnArrive() {
  // The rubbish can be cleaned during the walk, so it is looked at again here; a spot cleaned in
  // time costs nothing.
  if (target && target->IsShow()) {
    SetAnim("work", true);
    ActorFx::Play("fakuan");
    Invoke(
        [this] {
          SetAnim("work", false);
          UIManager::OpenUIWindow<PanelTicket>();
          Leave();
        },
        kWriteSeconds);
    return;
  }
  Leave();
}

void Checker::Leave() {
  const int level = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Check_Ticket, {{"饭店等级", std::to_string(level)}});
  PathHouseMgr* grid = PathHouseMgr::Inst;
  // Serves both as the arrival callback and as a direct call: without a way out the figure
  // vanishes at once and the home button is still switched off.
  auto gone = [this] {
    HomeCheckerButton(false);
    GetNode()->SetActive(false);
  };
  if (grid && grid->goOutPoint)
    mover->MoveToPoint(grid->goOutPoint, gone);
  else
    gone();
}
