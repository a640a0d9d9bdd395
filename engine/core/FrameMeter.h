#pragma once
// What the real-time runner measured of the last frames (an engine service): the time from one
// frame's start to the next, and the main thread's work in each (the whole Tick: input,
// updates, drawing, presenting). Read by the stats overlay; with a log file set, every frame
// is also written there as one line "frame interval_ms work_ms", for anyone reporting a stutter.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"

namespace eng {

class FrameMeter final : public EngineService {
 public:
  explicit FrameMeter(Engine& /*engine*/) {}
  ~FrameMeter() override;
  static FrameMeter& Of(Engine& engine) { return engine.Service<FrameMeter>(); }

  // False with `error` set when the file cannot be made.
  bool SetLog(const std::string& path, std::string& error);
  void Record(double intervalSeconds, double workSeconds);

  int64_t Frames() const { return frames_; }
  // Over the frames of about the last second (at most kWindow frames).
  double FramesPerSecond() const;
  double MedianWorkMs() const;
  double WorstWorkMs() const;
  // The process's resident memory (Linux: /proc/self/statm), in megabytes; 0 when unknown.
  static double ResidentMegabytes();

  static constexpr int kWindow = 120;

 private:
  struct Sample {
    double interval, work;
  };
  std::array<Sample, kWindow> samples_{};
  int64_t frames_ = 0;
  std::FILE* log_ = nullptr;
};

}  // namespace eng
