/*
 * Runs the staff from one component: OnInit gathers the scene's figures, sorts them by type and
 * binds them to their catalogue rows, and Update then offers work to idle figures and advances the
 * visitor timer. The typed lists and staffDic are completed in OnInit, so the unlock, cloth and
 * wash calls depend on it having run. Update does nothing until ScriptMain::isUpdate is set, and
 * the visitor timer also waits while a guide runs.
 */
#include "sim/staff/StaffMgr.h"

#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/Mover.h"
#include "sim/staff/Cashier.h"
#include "sim/staff/Cleaner.h"
#include "sim/staff/Waiter.h"
#include "sim/staff/Washer.h"
#include "sim/tables/ActorHooks.h"

StaffMgr* StaffMgr::Inst = nullptr;

namespace {
template <class T>
void Collect(const std::vector<BaseStaff*>& all, std::vector<T*>& out) {
  // A list already filled from the template is kept, so its order decides who is asked first.
  if (!out.empty()) return;
  for (BaseStaff* s : all)
    if (auto* t = dynamic_cast<T*>(s)) out.push_back(t);
}

template <class T>
T* FirstIn(const std::vector<T*>& list, BaseStaff::State state) {
  for (T* s : list)
    if (s && s->IsUnlock() && s->state == state) return s;
  return nullptr;
}
}  // namespace

void StaffMgr::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void StaffMgr::OnInit() {
  if (staffs.empty() && GetScene()) {
    eng::Scene* scene = GetScene();
    for (size_t i = 0; i < scene->RootCount(); ++i)
      scene->Root(i)->GetComponentsInChildren<BaseStaff>(staffs, true);
  }
  Collect(staffs, waiters);
  Collect(staffs, cashiers);
  Collect(staffs, cleaners);
  Collect(staffs, washers);
  Staff& catalogue = DataManager::GetModle<Staff>();
  for (BaseStaff* s : staffs) {
    if (!s) continue;
    staffDic[s->staffId] = s;
    StaffHindle* row = catalogue.data.Find(s->staffId);
    // A figure without a row is still initialised, with a null row, and stays in staffDic.
    if (!row) eng::Log::Warning("StaffMgr: no staff row " + s->staffId);
    s->OnInit(row);
  }
  caishenData = catalogue.data.Find("fwy_cs");
  isChecker = caishenData && caishenData->IsUnlock();
}

void StaffMgr::OnStaffUnlock(const std::string& id) {
  auto it = staffDic.find(id);
  if (it != staffDic.end() && it->second) it->second->GetNode()->SetActive(true);
}

void StaffMgr::OnStaffChangeCloth(const std::string& id, const std::string& clothId) {
  auto it = staffDic.find(id);
  if (it != staffDic.end() && it->second) it->second->LoadCloth(clothId);
}

void StaffMgr::OnWash() {
  Washer* chosen = nullptr;
  // With 3 s and 0 s left on two hired washers the second is chosen; with 3 s and 6 s the first
  // goes back to 10 s.
  for (Washer* w : washers) {
    if (!w || !w->IsUnlock()) continue;
    if (!chosen) chosen = w;
    if (w->workTime <= 0) {
      chosen = w;
      break;
    }
  }
  if (chosen) chosen->workTime = Washer::kWashSeconds;
}

Waiter* StaffMgr::GetWaiter(BaseStaff::State state) { return FirstIn(waiters, state); }
Cashier* StaffMgr::GetCashier(BaseStaff::State state) { return FirstIn(cashiers, state); }
Cleaner* StaffMgr::GetCleaner(BaseStaff::State state) { return FirstIn(cleaners, state); }

void StaffMgr::SetStaffSpeed(float speed) {
  for (BaseStaff* s : staffs)
    if (s && s->mover) s->mover->speed = speed;
}

void StaffMgr::Update() {
  if (!ScriptMain::isUpdate) return;
  if (Waiter* w = GetWaiter(BaseStaff::State::Idle)) w->OnWork();
  if (Cashier* c = GetCashier(BaseStaff::State::Idle)) c->OnWork();
  if (Cleaner* c = GetCleaner(BaseStaff::State::Idle)) c->OnWork();
  if (!ActorHooks::Inst().Guiding()) VisitorSchedule(static_cast<float>(eng::Time::DeltaTime()));
}

void StaffMgr::VisitorSchedule(float dt) {
  ActorHooks& hooks = ActorHooks::Inst();
  if (hooks.VisitorShowing()) return;
  // While the row stays locked the two calls alternate: caishenCruise after 120 s, checkerCheck
  // 240 s later, then the cruise again. A row already unlocked at OnInit gets one checkerCheck
  // after 240 s and nothing more. Time during which a visitor shows is not counted.
  if (isChecker) {
    caishenTimer += dt;
    if (caishenTimer < checkTime) return;
    if (hooks.checkerCheck) hooks.checkerCheck();
    caishenTimer = 0;
    isChecker = false;
    return;
  }
  if (caishenData && caishenData->IsUnlock()) return;
  caishenTimer += dt;
  if (caishenTimer < caishenTime) return;
  if (hooks.caishenCruise) hooks.caishenCruise();
  caishenTimer = 0;
  isChecker = true;
}
