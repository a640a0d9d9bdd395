#pragma once
// Frame time of the current engine, for code that has no engine at hand. All zero when
// no engine exists.
namespace eng {

// Slack in time comparisons, so that e.g. a 1.5 s wait at 60 frames per second ends on
// the 90th frame although 90 sums of 1/60 fall a hair short of 1.5.
inline constexpr double kTimeEpsilon = 1e-7;

class Time {
 public:
  // Scaled frame delta; inside a fixed step, the fixed step.
  static double DeltaTime();
  static double UnscaledDeltaTime();
  static double FixedDeltaTime();
  static double GameTime();
  static double UnscaledTime();
  static double RealtimeSinceStartup();
  static double TimeScale();
  static void SetTimeScale(double scale);
  static long long FrameCount();
};

}  // namespace eng
