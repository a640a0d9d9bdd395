#pragma once
// Drives an engine in real time: measures each frame with a monotonic clock (into the engine's
// FrameMeter) and sleeps to keep the engine's target frame rate on a fixed schedule. The window
// plugs in through the engine's input and render hooks and ends the run with
// Engine::RequestQuit().
#include <functional>

namespace eng {

class Engine;

class RealtimeRunner {
 public:
  explicit RealtimeRunner(Engine& engine) : engine_(engine) {}
  // Runs until the engine is asked to quit, or `maxSeconds` of real time passed (<= 0:
  // no limit). Returns the number of frames run.
  long long Run(double maxSeconds = 0.0);

 private:
  Engine& engine_;
};

}  // namespace eng
