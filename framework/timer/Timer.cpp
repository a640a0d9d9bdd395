/*
 * Runs delayed and repeating callbacks from one list that Update walks. AddTimer appends, Update
 * advances the live timers and fires those that are due, and Remove marks a timer dead, leaving
 * Compact to erase it when no walk is running. That split keeps list positions stable while
 * callbacks add or destroy timers. Timers advance only when Update is called, which Init arranges
 * through ApplicationManager.
 */
#include "framework/timer/Timer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "framework/app/ApplicationManager.h"

namespace {
// walking counts Update calls in progress, holes notes that dead timers await erasing, and a hook
// of 0 means not hooked in.
struct TimerState {
  eng::HookList::Id hook = 0;
  int walking = 0;
  bool holes = false;
  unsigned long long nextNumber = 1;
};
TimerState& State() {
  static TimerState state;
  return state;
}
}  // namespace

std::vector<TimerEventPtr>& Timer::Timers() {
  static std::vector<TimerEventPtr> timers;
  return timers;
}

void Timer::Init() {
  TimerState& s = State();
  // Asking the list as well as the id lets Init hook in again after the list lost its entry.
  if (s.hook && ApplicationManager::s_Update().Contains(s.hook)) return;
  s.hook = ApplicationManager::s_Update().Add([] { Timer::Update(); });
}

TimerEventPtr Timer::AddTimer(double spaceTime, bool isIgnoreTimeScale, int repeatCount,
                              const std::string& timerName, TimerCallBack callBack, TimerArgs objs) {
  auto t = std::make_shared<TimerEvent>();
  t->m_timerSpace = spaceTime;
  t->m_isIgnoreTimeScale = isIgnoreTimeScale;
  t->m_repeatCount = repeatCount;
  // The number advances for named timers too: after two named ones, an unnamed timer is called
  // "3".
  t->m_timerName = timerName.empty() ? std::to_string(State().nextNumber) : timerName;
  ++State().nextNumber;
  t->m_callBack = std::move(callBack);
  t->m_objs = std::move(objs);
  t->live_ = true;
  Timers().push_back(t);
  return t;
}

TimerEventPtr Timer::DelayCallBack(double delayTime, TimerCallBack callBack, TimerArgs objs) {
  return AddTimer(delayTime, false, 0, {}, std::move(callBack), std::move(objs));
}

TimerEventPtr Timer::DelayCallBack(double delayTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                   TimerArgs objs) {
  return AddTimer(delayTime, isIgnoreTimeScale, 0, {}, std::move(callBack), std::move(objs));
}

TimerEventPtr Timer::DelayCallBack(double delayTime, TimerAction action) {
  return DelayCallBack(delayTime, false, std::move(action));
}

TimerEventPtr Timer::DelayCallBack(double delayTime, bool isIgnoreTimeScale, TimerAction action) {
  TimerCallBack cb;
  // An empty action leaves cb empty, which CompleteCallBack skips; a wrapper around it would throw
  // when fired.
  if (action) cb = [a = std::move(action)](const TimerArgs&) { a(); };
  return AddTimer(delayTime, isIgnoreTimeScale, 0, {}, std::move(cb));
}

TimerEventPtr Timer::GetTimer(const std::string& timer) {
  for (const TimerEventPtr& t : Timers())
    if (t->live_ && t->m_timerName == timer) return t;
  throw std::runtime_error("Get Timer  Exception not find ->" + timer + "<-");
}

void Timer::DestoryTimer(const TimerEventPtr& timerEvent, bool isCallBack) {
  if (!timerEvent || !timerEvent->live_) {
    eng::Log::Error("timer destory not exist -> " + (timerEvent ? timerEvent->m_timerName : std::string()));
    return;
  }
  TimerEventPtr keep = timerEvent;  // the callback may drop the caller's reference
  if (isCallBack) keep->CompleteCallBack();
  // The callback may already have destroyed this timer, so live_ is read again.
  if (keep->live_) Remove(*keep);
}

void Timer::DestoryTimer(const std::string& timer, bool isCallBack) {
  DestoryTimer(GetTimer(timer), isCallBack);
}

void Timer::Remove(TimerEvent& t) {
  t.live_ = false;
  State().holes = true;
  if (State().walking == 0) Compact();
}

void Timer::Compact() {
  TimerState& s = State();
  if (!s.holes || s.walking > 0) return;
  auto& v = Timers();
  v.erase(std::remove_if(v.begin(), v.end(), [](const TimerEventPtr& t) { return !t->live_; }), v.end());
  s.holes = false;
}

void Timer::Update() { Update(eng::Time::DeltaTime(), eng::Time::UnscaledDeltaTime()); }

void Timer::Update(double scaledDelta, double unscaledDelta) {
  TimerState& s = State();
  auto& v = Timers();
  ++s.walking;
  // The length is read at every step: timers added by callbacks run in this frame too.
  for (size_t i = 0; i < v.size(); ++i) {
    TimerEvent* t = v[i].get();
    if (!t->live_) continue;
    // Checked before advancing, so a timer whose owner is gone is removed even if it would be due
    // this frame.
    if (t->OwnerGone()) {
      Remove(*t);
      continue;
    }
    t->Update(scaledDelta, unscaledDelta);
    if (!t->m_isDone) continue;
    TimerEventPtr keep = v[i];  // callbacks may grow the list and move its elements
    // TimerComplete is false while repeats remain; live_ is tested because the callback may have
    // removed the timer.
    if (keep->TimerComplete() && keep->live_) Remove(*keep);
  }
  --s.walking;
  Compact();
}

size_t Timer::Count() {
  size_t n = 0;
  for (const TimerEventPtr& t : Timers()) n += t->live_ ? 1 : 0;
  return n;
}

void Timer::ResetForTests() {
  TimerState& s = State();
  if (s.hook) ApplicationManager::s_Update().Remove(s.hook);
  // Callers may still hold these timers, and IsLive() then answers false for them.
  for (const TimerEventPtr& t : Timers()) t->live_ = false;
  Timers().clear();
  s = TimerState{};
}
