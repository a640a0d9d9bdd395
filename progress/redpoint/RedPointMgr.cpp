/*
 * Keeps one rule and one list of live dots per kind in a single shared state, and lights or clears
 * a dot by asking its rule. A dot joins its list in Awake and leaves it in OnDestroy; in between
 * it is checked on enabling, by its own timer and through the static RedPointUpdate. The lists
 * hold plain pointers, so a dot has to leave before it dies. Task dots use the same lists but show
 * a tip and refresh the task bar instead of switching a node.
 */
#include "progress/redpoint/RedPointMgr.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "data/records/CSignInInfo.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/interact/Animator.h"
#include "engine/store/Prefs.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "sim/controller/GameScene.h"
#include "sim/controller/ScriptMain.h"

namespace {

// Has to cover every RedPoint value, now 0 to 7; a kind added beyond that is turned away by
// InRange until this grows.
constexpr size_t kKinds = 8;

// Both arrays are indexed by kind. The dots in `live` are not owned here.
struct RedPointState {
  std::array<std::function<bool()>, kKinds> rules;
  std::function<void()> taskBarRefresh;
  std::array<std::vector<RedPointMgr*>, kKinds> live;
};

// Slot casts without checking, so a kind from outside has to pass this test before it indexes an
// array.
bool InRange(RedPointMgr::RedPoint kind) {
  const int v = static_cast<int>(kind);
  return v >= 0 && v < static_cast<int>(kKinds);
}

size_t Slot(RedPointMgr::RedPoint kind) { return static_cast<size_t>(kind); }

// Today's sign-in is open while the last one was taken on an earlier calendar day. The
// stored record is read, not the window's "signed today" flag, which only the sign-in
// window refreshes and so would stay set past midnight.
bool SignInOpen() {
  if (!eng::Prefs::HasKey(GameScene::SIGN_IN_KEY)) return true;
  const CSignInInfo info = CSignInInfo::FromJson(eng::Prefs::GetString(GameScene::SIGN_IN_KEY));
  // Times of day are dropped: a sign-in at 23:50 opens the next one ten minutes later. A last
  // sign-in dated after today, as when the clock was set back, keeps it closed.
  return eng::DateTime::Today() > info.LastSignInTime().Date();
}

// Drops every registered rule and the task bar callback before setting its own, but leaves the
// live dots alone.
void BuiltInRules(RedPointState& s) {
  s.rules = {};
  s.taskBarRefresh = nullptr;
  // New recipes on offer; none once every recipe is bought.
  s.rules[Slot(RedPointMgr::RedPoint::Shop)] = [] {
    return PlayerInfo::Inst().IsShowRed() && ScriptMain::Inst && ScriptMain::Inst->IsGuideComplete() &&
           !(DataManager::HasModle<Dish>() && DataManager::GetModle<Dish>().AllOwned());
  };
  s.rules[Slot(RedPointMgr::RedPoint::Level)] = [] {
    return DataManager::HasModle<Restaurant>() && DataManager::GetModle<Restaurant>().IsCouldUpgrade();
  };
  s.rules[Slot(RedPointMgr::RedPoint::SignIn)] = SignInOpen;
  s.rules[Slot(RedPointMgr::RedPoint::VIP)] = [] { return PlayerInfo::Inst().VipPrivilegeType() == 0; };
}

// Built on first use, so a rule can be registered at any point of start-up without depending on
// the order of static objects.
RedPointState& State() {
  static RedPointState* s = [] {
    static RedPointState made;
    BuiltInRules(made);
    return &made;
  }();
  return *s;
}

}  // namespace

// ---- the registry ------------------------------------------------------------------------

void RedPointMgr::RedPointUpdate(RedPoint kind) {
  if (!InRange(kind)) return;
  // A check may open or close windows (a tip, the task bar): walk a copy.
  const std::vector<RedPointMgr*> dots = State().live[Slot(kind)];
  for (RedPointMgr* dot : dots) {
    // Read again for each dot, because an earlier check may have destroyed this one. Its address
    // is only compared until it is found in the list.
    const auto& still = State().live[Slot(kind)];
    if (std::find(still.begin(), still.end(), dot) != still.end()) dot->RedPointUpdate(false);
  }
}

// The new rule is applied to live dots at once. For Task this means the tip can show straight away
// if the rule already holds.
void RedPointMgr::SetCondition(RedPoint kind, std::function<bool()> shown) {
  if (!InRange(kind)) return;
  State().rules[Slot(kind)] = std::move(shown);
  RedPointUpdate(kind);
  // Money dots without a rule of their own borrow this one, so they have to be checked as well.
  if (kind == RedPoint::Currency) RedPointUpdate(RedPoint::CurrencyMoney);
}

bool RedPointMgr::ConditionHolds(RedPoint kind) {
  if (!InRange(kind)) return false;
  const auto& rules = State().rules;
  const std::function<bool()>* rule = &rules[Slot(kind)];
  // The money button's dot follows the coin button's rule unless it has its own.
  if (!*rule && kind == RedPoint::CurrencyMoney) rule = &rules[Slot(RedPoint::Currency)];
  return *rule && (*rule)();
}

void RedPointMgr::SetTaskBarRefresh(std::function<void()> refresh) { State().taskBarRefresh = std::move(refresh); }

// The reference is to the real list, which changes as dots come and go; copy it before doing
// anything that can create or destroy one.
const std::vector<RedPointMgr*>& RedPointMgr::Live(RedPoint kind) {
  static const std::vector<RedPointMgr*> none;
  return InRange(kind) ? State().live[Slot(kind)] : none;
}

void RedPointMgr::ResetForTests() {
  RedPointState& s = State();
  BuiltInRules(s);
  for (auto& list : s.live) {
    // A dot that outlives the reset then skips the list removal in its OnDestroy.
    for (RedPointMgr* dot : list) dot->registered_ = false;
    list.clear();
  }
}

// Matches the exact name, capitals included. On false `out` is left untouched, so the caller's
// default stands.
bool RedPointMgr::ParseKind(const std::string& name, RedPoint& out) {
  static const std::pair<const char*, RedPoint> names[] = {
      {"Task", RedPoint::Task},         {"Shop", RedPoint::Shop},
      {"Level", RedPoint::Level},       {"Currency", RedPoint::Currency},
      {"SignIn", RedPoint::SignIn},     {"CurrencyMoney", RedPoint::CurrencyMoney},
      {"Achievement", RedPoint::Achievement}, {"VIP", RedPoint::VIP},
  };
  for (const auto& [text, kind] : names)
    if (name == text) {
      out = kind;
      return true;
    }
  return false;
}

// ---- one dot ------------------------------------------------------------------------------

void RedPointMgr::Awake() {
  if (!InRange(redPoint)) return;
  // The list is chosen by `redPoint` here and again in OnDestroy, so the kind must be set before
  // Awake and not changed after; otherwise the old list would keep a pointer to a dead dot.
  auto& list = State().live[Slot(redPoint)];
  if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
  registered_ = true;
  if (redPointObj.Get() == GetNode())
    eng::Log::Warning("RedPointMgr: the dot object is the component's own node; it cannot light again");
}

void RedPointMgr::OnEnable() {
  sinceCheck_ = 0.0;
  RedPointUpdate(true);
}

// The pulse loops without end, so it is stopped here; OnEnable starts it again if the rule still
// holds.
void RedPointMgr::OnDisable() { Pulse(false); }

void RedPointMgr::OnDestroy() {
  Pulse(false);
  if (!registered_ || !InRange(redPoint)) return;
  auto& list = State().live[Slot(redPoint)];
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  registered_ = false;
}

void RedPointMgr::Update() {
  // The task refresh shows a tip: only on request, never on the clock.
  if (redPoint == RedPoint::Task) return;
  eng::Engine* engine = eng::Engine::Current();
  // Unscaled time keeps the checks going once a second even when the game is paused or sped up.
  sinceCheck_ += engine ? engine->UnscaledDeltaTime() : 0.0;
  if (sinceCheck_ < kRecheckSeconds) return;
  sinceCheck_ = 0.0;
  RedPointUpdate(false);
}

void RedPointMgr::RedPointUpdate(bool isInit) {
  switch (redPoint) {
    case RedPoint::Task: {
      // Merely opening the screen shows no tip, but the task bar refresh below runs either way.
      if (ConditionHolds(RedPoint::Task) && !isInit) Tips::ShowTips(LanguageManager::GetText("rw_dc"));
      if (State().taskBarRefresh) State().taskBarRefresh();
      return;
    }
    // Unlike the kinds below, a Level dot leaves its animator alone and shows its state by the
    // node and the pulse.
    case RedPoint::Level: {
      const bool on = ConditionHolds(redPoint);
      Show(on);
      if (!on)
        Pulse(false);
      else if (pulse)
        Pulse(true);
      return;
    }
    case RedPoint::Shop:
    case RedPoint::Currency:
    case RedPoint::SignIn:
    case RedPoint::CurrencyMoney:
    case RedPoint::Achievement:
    case RedPoint::VIP: {
      const bool on = ConditionHolds(redPoint);
      Show(on);
      AnimatorStep(on);
      if (pulse) Pulse(on);
      return;
    }
  }
}

bool RedPointMgr::IsShown() const {
  const eng::Node* dot = redPointObj.Get();
  return dot && dot->ActiveSelf();
}

void RedPointMgr::Show(bool on) {
  if (eng::Node* dot = redPointObj.Get()) dot->SetActive(on);
}

void RedPointMgr::AnimatorStep(bool on) {
  eng::Animator* a = animator.Get();
  if (!a) return;
  a->SetEnabled(on);
  // A stopped wiggle leaves the dot upright.
  if (!on) a->GetNode()->SetLocalRotation(0.0f);
}

void RedPointMgr::Pulse(bool on) {
  eng::Node* self = GetNode();
  if (!self) return;
  if (on) {
    // The check repeats every second, so a running pulse must be left alone or it would restart
    // each time. An inactive dot must not start one either, since its OnDisable has already run.
    if (pulse_.IsActive() || !IsActiveAndEnabled()) return;
    // Swells from 1 to 1.15 in half a second and shrinks back in the next, until it is killed.
    pulse_ = eng::Tween::Scale(self, kPulseScale, kPulseSeconds)
                 .SetEase(eng::Ease::InOutSine)
                 .SetLoops(-1, eng::LoopType::Yoyo);
    return;
  }
  if (pulse_.IsActive()) pulse_.Kill();
  pulse_ = {};
  // Whatever point of the swell the pulse stopped at, the dot is back at its size.
  self->SetLocalScale(eng::Vec3{1.0f, 1.0f, 1.0f});
}
