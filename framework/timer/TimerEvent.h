#pragma once
// One scheduled callback of the timer service: fires after m_timerSpace seconds, once, N
// times, or for ever (m_repeatCount < 0).
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Weak.h"

using TimerArgs = std::vector<std::any>;
using TimerCallBack = std::function<void(const TimerArgs&)>;
// The common case: a callback that takes nothing.
using TimerAction = std::function<void()>;

class TimerEvent {
 public:
  std::string m_timerName;
  int m_repeatCount = 0;    // 0 or 1 = once, N > 1 = N times, negative = for ever
  int m_currentRepeat = 0;  // firings so far (counted only when m_repeatCount > 0)
  bool m_isIgnoreTimeScale = false;
  TimerCallBack m_callBack;
  TimerArgs m_objs;
  double m_timerSpace = 0;  // interval, seconds
  double m_timer = 0;       // accumulated since the last firing
  bool m_isDone = false;
  bool m_isStop = false;  // pooled-reuse flag; the update does not read it

  // Adds the frame time (unscaled when m_isIgnoreTimeScale); sets m_isDone at the interval.
  void Update(double scaledDelta, double unscaledDelta);
  // Fires; true when the timer has fired its last time.
  bool TimerComplete();
  // Invokes the callback; an exception is logged as name + "回调" + its text.
  void CompleteCallBack();
  void ResetTimer();

  // Pool hooks (unused by the game).
  void OnInit() {}
  void OnPop();
  void OnPush() { m_isStop = true; }

  // Ties the timer to an object: once the object is freed the timer is dropped without
  // firing, so a callback never runs on something that is gone.
  TimerEvent& SetOwner(const eng::Object* owner);
  bool OwnerGone() const { return hasOwner_ && !owner_.Get(); }

  // Still in the service's list.
  bool IsLive() const { return live_; }

 private:
  friend class Timer;
  eng::Weak<eng::Object> owner_;
  bool hasOwner_ = false;
  bool live_ = false;
};

using TimerEventPtr = std::shared_ptr<TimerEvent>;
