#pragma once
// The local wall clock, injectable: the system clock by default, a fake one in tests.
#include "engine/base/DateTime.h"

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;

  // The process-wide clock DateTime::Now() reads.
  static const Clock& Current();
  // Makes `clock` current (not owned); nullptr returns to the system clock.
  static void Use(const Clock* clock);
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

class FakeClock final : public Clock {
 public:
  explicit FakeClock(DateTime start = DateTime(2026, 1, 1, 12, 0, 0)) : now_(start) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime t) { now_ = t; }
  void Advance(TimeSpan span) { now_ = now_ + span; }
  void AdvanceSeconds(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  DateTime now_;
};

// Installs a fake clock for the lifetime of a scope (tests).
class ScopedFakeClock {
 public:
  explicit ScopedFakeClock(DateTime start = DateTime(2026, 1, 1, 12, 0, 0))
      : clock(start), previous_(&Clock::Current()) {
    Clock::Use(&clock);
  }
  // Puts back the clock that was current before, so scopes nest.
  ~ScopedFakeClock() { Clock::Use(previous_); }
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
  FakeClock clock;

 private:
  const Clock* previous_;
};

}  // namespace eng
