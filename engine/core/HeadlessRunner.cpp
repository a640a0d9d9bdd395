/*
 * Ticks the engine with a fixed frame length instead of measured time. RunSeconds and StepUntil
 * both go through Step, which moves a followed clock before the Tick, so code inside the frame
 * already reads the new time.
 */
#include "engine/core/HeadlessRunner.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/core/Engine.h"

namespace eng {

// frame_ gets a usable length first, because SetFrameSeconds ignores zero, negative and NaN
// values.
HeadlessRunner::HeadlessRunner(Engine& engine, double frameSeconds) : engine_(engine), frame_(1.0 / 60.0) {
  SetFrameSeconds(frameSeconds);
}

void HeadlessRunner::SetFrameSeconds(double seconds) {
  if (!(seconds > 0) || seconds == frame_) return;
  frame_ = seconds;
  // The tick total is this count times the current length, so it restarts when the length changes.
  clockFrames_ = 0;
}

void HeadlessRunner::FollowClock(FakeClock* clock) {
  clock_ = clock;
  clockFrames_ = 0;
}

void HeadlessRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (clock_) {
      // The clock's ticks since it began following, rounded once (not once a frame); the
      // difference is added, so the clock may also be moved by others meanwhile.
      const double ticksPerFrame = frame_ * static_cast<double>(TimeSpan::TicksPerSecond);
      // With 8/3 ticks a frame the rounded totals 3, 5, 8 give advances of 3, 2, 3.
      const int64_t before = std::llround(static_cast<double>(clockFrames_) * ticksPerFrame);
      ++clockFrames_;
      const int64_t after = std::llround(static_cast<double>(clockFrames_) * ticksPerFrame);
      clock_->Advance(TimeSpan(after - before));
    }
    engine_.Tick(frame_);
    ++steps_;
  }
}

int64_t HeadlessRunner::RunSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  const int64_t frames = std::llround(seconds / frame_);
  for (int64_t i = 0; i < frames; ++i) Step();
  return frames;
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& done, int64_t maxSteps) {
  for (int64_t i = 0; i < maxSteps; ++i) {
    if (done()) return true;
    if (engine_.QuitRequested()) return false;
    Step();
  }
  // The last step may have met the condition.
  return done();
}

}  // namespace eng
