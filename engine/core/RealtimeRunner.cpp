#include "engine/core/RealtimeRunner.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace eng {

long long RealtimeRunner::Run(double maxSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto begin = Clock::now();
  auto last = begin;
  long long frames = 0;
  while (!engine_.QuitRequested()) {
    const auto frameStart = Clock::now();
    const double dt = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    engine_.Tick(frames == 0 ? 0.0 : dt);
    ++frames;
    if (maxSeconds > 0 && std::chrono::duration<double>(Clock::now() - begin).count() >= maxSeconds) break;
    const int fps = engine_.TargetFrameRate();
    if (fps > 0) {
      const auto next =
          frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(next);
    }
  }
  return frames;
}

}  // namespace eng
