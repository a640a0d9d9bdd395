/*
 * Counts frame time up to an interval and fires a guarded callback. Timer calls Update and, once
 * m_isDone is set, TimerComplete, which either reports the last firing or rearms the timer.
 */
#include "framework/timer/TimerEvent.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Time.h"

void TimerEvent::Update(double scaledDelta, double unscaledDelta) {
  m_timer += m_isIgnoreTimeScale ? unscaledDelta : scaledDelta;
  // The routines' slack: 60 frames of 1/60 s make a whole second, not a hair less.
  if (m_timer + eng::kTimeEpsilon >= m_timerSpace) m_isDone = true;
}

bool TimerEvent::TimerComplete() {
  CompleteCallBack();
  if (m_repeatCount > 0) ++m_currentRepeat;
  // Count 3 is reached after the third firing, count 0 matches at the first, and -1 never equals
  // the counter, which stays 0.
  if (m_repeatCount == m_currentRepeat) return m_isDone;
  m_timer = 0;
  m_isDone = false;
  return false;
}

void TimerEvent::CompleteCallBack() {
  if (!m_callBack) return;
  // An escaping exception would leave Timer::Update before it lowers walking, and dead timers
  // would no longer be erased.
  try {
    m_callBack(m_objs);
  } catch (const std::exception& e) {
    eng::Log::Error(m_timerName + "回调" + e.what());
  } catch (...) {
    eng::Log::Error(m_timerName + "回调" + "unknown error");
  }
}

void TimerEvent::ResetTimer() {
  m_currentRepeat = 0;
  m_timer = 0;
}

void TimerEvent::OnPop() {
  m_timerName.clear();
  m_repeatCount = 0;
  m_currentRepeat = 0;
  m_isIgnoreTimeScale = false;
  m_callBack = nullptr;
  m_objs.clear();
  m_timerSpace = 0;
  m_timer = 0;
  m_isDone = false;
  m_isStop = false;
}

TimerEvent& TimerEvent::SetOwner(const eng::Object* owner) {
  owner_ = const_cast<eng::Object*>(owner);
  // Tells a timer that never had an owner from one whose owner was freed; owner_ reads null in
  // both cases.
  hasOwner_ = owner != nullptr;
  return *this;
}
