#pragma once
// Drives an engine on virtual time, as fast as the CPU allows: no window, no audio, no
// sleeping. Used by tests and by the launcher's headless options.
//
//   eng::HeadlessRunner run(engine);             // frames of 1/60 s
//   run.RunSeconds(5.81);                        // 349 frames
//   bool ok = run.StepUntil([&] { return panel->Closed(); }, 600);
#include <cstdint>
#include <functional>

namespace eng {

class Engine;
class FakeClock;

class HeadlessRunner {
 public:
  explicit HeadlessRunner(Engine& engine, double frameSeconds = 1.0 / 60.0);

  double FrameSeconds() const { return frame_; }
  void SetFrameSeconds(double seconds);
  // When set, the fake wall clock advances with every frame, so code reading
  // DateTime::Now() sees the same time pass as the loop. It moves by whole ticks that add up
  // to exactly the frames' time (a frame of 1/60 s is not a whole number of milliseconds, so
  // adding it as seconds would round every frame).
  void FollowClock(FakeClock* clock);

  void Step(int frames = 1);
  // The number of whole frames closest to `seconds` of real (unscaled) time; returns it.
  int64_t RunSeconds(double seconds);
  // Steps until `done` answers true (checked before each frame) or `maxSteps` frames ran,
  // or the engine was asked to quit. True when `done` was met.
  bool StepUntil(const std::function<bool()>& done, int64_t maxSteps);
  int64_t StepsTaken() const { return steps_; }

 private:
  Engine& engine_;
  double frame_;
  FakeClock* clock_ = nullptr;
  int64_t clockFrames_ = 0;  // frames the clock followed at the current frame length
  int64_t steps_ = 0;
};

}  // namespace eng
