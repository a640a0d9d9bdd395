#pragma once
// What the home screen's gift button needs of the chain of timed online gifts (the online
// reward model fills it in): the current gift index (-1: today's chain not started), whether
// every gift of the day was taken, and the countdown to the current one.
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

class OnlineAwardView {
 public:
  virtual ~OnlineAwardView() = default;
  virtual int Award() const = 0;
  virtual void SetAward(int index) = 0;
  virtual bool IsGetAll() const = 0;
  virtual eng::TimeSpan GetAwardTimeSpan() const = 0;
  virtual void SetTargetAwardTime(eng::DateTime time) = 0;
};
