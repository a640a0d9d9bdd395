/*
 * Feeds made-up frame and work times to an engine's frame meter and checks the rate, the work
 * figures and the text log it derives from them. Intervals and work are written in milliseconds
 * here and divided by 1000 for Record, which takes seconds. No frame is actually run, so the rates
 * depend on the recorded numbers alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameMeter.h"

namespace {

struct MeterCase {
  const char* what;
  std::vector<double> intervalsMs;  // one frame each, the first of the run included
  double workMs;
  double fps;
};

class FrameMeterRates : public ::testing::TestWithParam<MeterCase> {};

TEST_P(FrameMeterRates, CountTheFramesOfTheLastSecond) {
  eng::Engine engine;
  eng::FrameMeter& m = eng::FrameMeter::Of(engine);
  for (double ms : GetParam().intervalsMs) m.Record(ms / 1e3, GetParam().workMs / 1e3);
  // The tolerance has to tell late wake ups from steady frames: 1000 / (16.667 + 0.17) is 59.39,
  // which passes for 59.4 but not for 60.
  EXPECT_NEAR(m.FramesPerSecond(), GetParam().fps, 0.05);
}

std::vector<double> Repeat(double ms, int n) { return std::vector<double>(static_cast<size_t>(n), ms); }
std::vector<double> Then(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, FrameMeterRates,
    ::testing::Values(MeterCase{"nothing yet", {}, 0, 0}, MeterCase{"only the first frame", {0}, 2, 0},
                      MeterCase{"steady sixty", Then({0}, Repeat(1000.0 / 60, 200)), 2, 60.0},
                      // What sleeping to start + 1/60 s gave: the wake-up delay on every frame.
                      MeterCase{"late wake ups", Then({0}, Repeat(1000.0 / 60 + 0.17, 200)), 2, 59.4},
                      // A stall long ago no longer counts; the last second is steady.
                      MeterCase{"after a stall", Then(Then({0}, {250.0}), Repeat(1000.0 / 60, 100)), 2, 60.0}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "late wake ups" becomes
      // "late_wake_ups".
      std::string s = info.param.what;
      for (char& c : s)
        if (c == ' ') c = '_';
      return s;
    });

TEST(FrameMeter, WorkFiguresAndTheLogOfEveryFrame) {
  const std::string path = ::testing::TempDir() + "frames.txt";
  {
    eng::Engine engine;
    eng::FrameMeter& m = eng::FrameMeter::Of(engine);
    std::string error;
    ASSERT_TRUE(m.SetLog(path, error)) << error;
    // Sorted, the work times are 1, 2, 2.5, 3 and 9.5: the middle one is 2.5 and the largest 9.5.
    for (double work : {3.0, 1.0, 2.0, 9.5, 2.5}) m.Record(0.016, work / 1e3);
    EXPECT_DOUBLE_EQ(m.MedianWorkMs(), 2.5);
    EXPECT_DOUBLE_EQ(m.WorstWorkMs(), 9.5);
    EXPECT_EQ(m.Frames(), 5);
    EXPECT_FALSE(m.SetLog("/nonexistent-folder/frames.txt", error));
    EXPECT_NE(error.find("/nonexistent-folder/frames.txt"), std::string::npos);
  }
  // The engine ended with the block above, so the log is read back after the last write. The
  // refused second path must have left the first log intact.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "frame interval_ms work_ms\n"
            "0 16.000 3.000\n1 16.000 1.000\n2 16.000 2.000\n3 16.000 9.500\n4 16.000 2.500\n");
  EXPECT_GT(eng::FrameMeter::ResidentMegabytes(), 1.0);
}

}  // namespace
