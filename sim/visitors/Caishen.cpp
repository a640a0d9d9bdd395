/*
 * Runs a visitor who walks a tour of the house and can be tapped for a coin shower. OnCruise shows
 * him and starts the walk, in which each arrival starts the next leg until Disappear hides him. A
 * tap stops him and opens the ad window; a watched ad starts a countdown in Update, which ends in
 * Disappear and then the payout, while a refused one lets him walk on. The flags isOpenAd and
 * hasClick tell these phases apart.
 */
#include "sim/visitors/Caishen.h"

#include <cmath>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/core/Time.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/store/Prefs.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/guests/Mover.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/staff/StaffMgr.h"
#include "sim/visitors/PanelAdCaishen.h"
#include "sim/visitors/PanelCaishen.h"
#include "sim/visitors/VisitorHooks.h"

Caishen* Caishen::Inst = nullptr;

namespace {
// Along the front aisle, back along the middle one, and out by the door.
const std::vector<int> kDefaultTour = {6, 0, 12, 0, 18, 0, 24, 2, 18, 2, 12, 2, 6, 2, 0, 2};

void HomeCaishenButton(bool show) {
  if (VisitorHooks::Inst().homeButton) VisitorHooks::Inst().homeButton(1, show);
}
}  // namespace

// n = 3 at L = 5 gives 30 + 60 × 0.2 × 5 = 90. Above n = 10 the middle factor is a flat 100, so
// only L still changes the result.
int Caishen::Reward(int n, int L) {
  const float m = n <= 10 ? 20.0f * static_cast<float>(n) : 100.0f;
  return static_cast<int>(30.0f + m * 0.2f * static_cast<float>(L));
}

// The count plus one stands for the shower still to come; without a Restaurant model the level
// counts as 1.
int Caishen::NextReward() {
  const int L = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().curLevel().level : 1;
  return Reward(PlayerInfo::Inst().CaishenCollectTimes() + 1, L);
}

void Caishen::Awake() {
  Inst = this;
  // Awake may run again: Inst is renewed, but the tap handler must not be added twice.
  if (bound_) return;
  bound_ = true;
  mover = GetComponent<Mover>();
  if (!mover) mover = AddComponent<Mover>();
  mover->moveAnim = [this](bool moving) {
    // After a watched ad the mover may no longer touch the walk flag, so the shower animation
    // stays undisturbed.
    if (!hasClick)
      if (auto* a = GetComponent<eng::Animator>()) a->SetBool("walk", moving);
  };
  if (auto* b = GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Click(); });
  if (tour.empty()) tour = kDefaultTour;
  initPos = GetNode()->AnchoredPosition();
  GetNode()->SetActive(false);
}

void Caishen::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

bool Caishen::IsShow() const { return GetNode()->ActiveSelf(); }

void Caishen::OnCruise() {
  // The tour is a flat list of pairs: {6, 0, 12, 0} asks for the points {6, 0} and {12, 0}. Points
  // the house lacks are left out, and an odd last number is ignored.
  path.clear();
  if (PathHouseMgr::Inst)
    for (size_t i = 0; i + 1 < tour.size(); i += 2)
      if (PathPoint* p = PathHouseMgr::Inst->PointAt({tour[i], tour[i + 1]})) path.push_back(p);
  GetNode()->SetAnchoredPosition(initPos);
  GetNode()->SetActive(true);
  hasClick = false;
  isOpenAd = false;
  disappearTimer = -1.0f;
  pathIndex = 0;
  mover->SetEnabled(true);
  WalkOn();
  PlaySound::StopBGM("bg");
  PlaySound::PlayBGM("2bg");
  HomeCaishenButton(true);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Caishen_Arrive_Times);
}

void Caishen::WalkOn() {
  if (pathIndex >= static_cast<int>(path.size())) {
    Disappear();
    return;
  }
  mover->MoveToPoint(path[static_cast<size_t>(pathIndex)], [this] {
    ++pathIndex;
    WalkOn();
  });
}

void Caishen::SetWalking(bool on) { mover->SetEnabled(on); }

void Caishen::Btn_Click() {
  // Once he was tapped his shower runs its course: further taps change nothing.
  if (!IsShow() || hasClick || isOpenAd) return;
  // Set before the window opens: it blocks further taps and holds the countdown in Update until
  // the answer is in.
  isOpenAd = true;
  SetWalking(false);
  if (auto* w = UIManager::OpenUIWindow<PanelAdCaishen>()) {
    eng::Weak<Caishen> self = this;
    w->ShowTip([self](bool watched) {
      if (Caishen* c = self.Get()) c->OnAdAnswer(watched);
    });
  } else {
    // If the window can't be opened this counts as not watched, so he walks on instead of standing
    // still for good.
    OnAdAnswer(false);
  }
}

void Caishen::OnAdAnswer(bool watched) {
  if (!watched) {
    isOpenAd = false;
    SetWalking(true);
    return;
  }
  // A negative timer means that no countdown runs; one already running is not restarted.
  if (disappearTimer < 0) {
    disappearTimer = disappearTime;
    lastTime = static_cast<int>(disappearTime);
  }
  SetWalking(false);
  hasClick = true;
  if (auto* a = GetComponent<eng::Animator>()) {
    a->SetBool("walk", false);
    a->SetBool("saqian", true);
  }
  Invoke(
      [] {
        UIManager::OpenUIWindow<PanelCaishen>();
        SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Caishen_Click_Times);
      },
      0.2);
  isOpenAd = false;
}

void Caishen::Update() {
  if (isOpenAd || disappearTimer <= 0) return;
  disappearTimer -= static_cast<float>(eng::Time::DeltaTime());
  // Rounded up, so 4.2 seconds left show as 5, and the panel is updated only when the whole number
  // changes.
  const int shown = static_cast<int>(std::ceil(disappearTimer));
  if (shown != lastTime && disappearTimer > 0) {
    lastTime = shown;
    if (auto* w = UIManager::GetUI<PanelCaishen>()) w->ShowTime(shown);
  }
  if (disappearTimer > 0) return;
  // Back to the idle value, so Update stops here and a later visit can start a new countdown.
  disappearTimer = -1.0f;
  Disappear();
  // After the count went up: the shower pays the reward of the count it completed.
  if (auto* w = UIManager::GetUI<PanelCaishen>())
    w->RemoveOnClickListener();
  else
    PanelCaishen::PayGift();
}

void Caishen::Disappear() {
  GetNode()->SetActive(false);
  GetNode()->SetAnchoredPosition(initPos);
  if (auto* a = GetComponent<eng::Animator>()) a->SetBool("saqian", false);
  PlaySound::StopBGM("2bg");
  PlaySound::PlayBGM("bg");
  HomeCaishenButton(false);
  // Reached both at the end of the tour and at the end of a shower; only the shower goes on to
  // raise the count.
  if (!hasClick) return;
  PlayerInfo& player = PlayerInfo::Inst();
  player.SetCaishenCollectTimes(player.CaishenCollectTimes() + 1);
  if (player.CaishenCollectTimes() < kJoinAfter || !DataManager::HasModle<Staff>()) return;
  Staff& staff = DataManager::GetModle<Staff>();
  StaffHindle* cs = staff.data.Find(kStaffId);
  // From kJoinAfter showers on, each further one gets this far; this check keeps a staff member
  // already unlocked from being set back to level 0.
  if (!cs || cs->IsUnlock()) return;
  cs->SetLevel(0);
  eng::Prefs::Save();
  if (StaffMgr::Inst) StaffMgr::Inst->OnStaffUnlock(kStaffId);
  staff.UpdateStffTypeNum();
  staff.CountScore();
}
