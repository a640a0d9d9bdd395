#include "engine/core/RealtimeRunner.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/FrameMeter.h"

namespace eng {

long long RealtimeRunner::Run(double maxSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  auto last = begin;
  auto next = begin;  // when the next frame is due
  long long frames = 0;
  FrameMeter& meter = FrameMeter::Of(engine_);
  while (!engine_.QuitRequested()) {
    const auto frameStart = Clock::now();
    const double dt = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    engine_.Tick(frames == 0 ? 0.0 : dt);
    ++frames;
    const auto workEnd = Clock::now();
    meter.Record(frames == 1 ? 0.0 : dt, std::chrono::duration<double>(workEnd - frameStart).count());
    if (maxSeconds > 0 && std::chrono::duration<double>(workEnd - begin).count() >= maxSeconds) break;
    const int fps = engine_.TargetFrameRate();
    if (fps > 0) {
      // A fixed schedule: each frame is due one period after the last one was due, so the
      // sleep's wake-up delay is not added to every frame. A frame late by more than a period
      // starts the schedule afresh instead of rushing to catch up.
      const auto period =
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      next += period;
      if (next + period < workEnd) next = workEnd;
      std::this_thread::sleep_until(next);
    } else {
      next = workEnd;
    }
  }
  return frames;
}

}  // namespace eng
