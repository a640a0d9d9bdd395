#pragma once
// Delayed and repeating callbacks in game time or real time (a static service). It runs
// from ApplicationManager's per-frame fan-out; Init() hooks it in.
//
//   Timer::DelayCallBack(2.5, [this] { Close(); })->SetOwner(this);   // once, game time
//   auto t = Timer::AddTimer(1.0, false, -1, "tick", [](const TimerArgs&) { ... });
//   Timer::DestoryTimer(t, false);
//
// Timers fire in order of creation. A callback may add timers (they are visited in the same
// frame, so an interval of 0 fires at once) and may destroy any timer, itself included:
// every other live timer is still visited exactly once.
#include <string>
#include <vector>

#include "framework/timer/TimerEvent.h"

class Timer {
 public:
  // Adds the service's update to ApplicationManager::s_Update (once).
  static void Init();

  // An empty name becomes the decimal text of the timer's own number.
  static TimerEventPtr AddTimer(double spaceTime, bool isIgnoreTimeScale, int repeatCount,
                                const std::string& timerName, TimerCallBack callBack, TimerArgs objs = {});
  static TimerEventPtr DelayCallBack(double delayTime, TimerCallBack callBack, TimerArgs objs = {});
  static TimerEventPtr DelayCallBack(double delayTime, bool isIgnoreTimeScale, TimerCallBack callBack,
                                     TimerArgs objs = {});
  static TimerEventPtr DelayCallBack(double delayTime, TimerAction action);
  static TimerEventPtr DelayCallBack(double delayTime, bool isIgnoreTimeScale, TimerAction action);

  // The first live timer of that name; throws std::runtime_error
  // "Get Timer  Exception not find ->" + name + "<-" when there is none.
  static TimerEventPtr GetTimer(const std::string& timer);
  // Fires the callback once more when asked, then removes the timer. A timer that is not
  // live logs "timer destory not exist -> " + its name.
  static void DestoryTimer(const TimerEventPtr& timerEvent, bool isCallBack);
  // By name: throws like GetTimer when no live timer has it.
  static void DestoryTimer(const std::string& timer, bool isCallBack);

  // One frame of the service, with the engine's frame times.
  static void Update();
  static void Update(double scaledDelta, double unscaledDelta);

  static size_t Count();
  // Drops every timer and unhooks the service.
  static void ResetForTests();

 private:
  static std::vector<TimerEventPtr>& Timers();
  static void Remove(TimerEvent& t);
  static void Compact();
};
