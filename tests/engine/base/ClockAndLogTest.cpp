/*
 * Checks two process-wide services, the replaceable clock behind DateTime and the log. Fake clocks
 * and log captures are scoped objects: they take effect when constructed and end with their block,
 * so the braces in the tests are part of what is tested. The log writes to its captures and to a
 * file at once, and the file is read back at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

using eng::DateTime;

TEST(Clock, FakeClocksDriveNowAndNest) {
  const DateTime before = DateTime::Now();
  {
    eng::ScopedFakeClock outer(DateTime(2026, 1, 1));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1));
    // A fake clock moves only when told to: 90 seconds after midnight is 00:01:30.
    outer.clock.AdvanceSeconds(90);
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 0, 1, 30));
    {
      eng::ScopedFakeClock inner(DateTime(2030, 6, 1));
      EXPECT_EQ(DateTime::Today(), DateTime(2030, 6, 1));
    }
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 1, 1, 0, 1, 30));  // the outer clock is back
  }
  // The system clock again: not earlier than before the fakes.
  EXPECT_GE(DateTime::Now(), before);
  EXPECT_LT(DateTime::Now() - before, eng::TimeSpan(0, 1, 0));
}

TEST(Log, CapturesEntriesByLevelAndWritesTheFile) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("ic-log-test-" + std::to_string(getpid()) + ".txt"))
          .string();
  // SetFile might otherwise meet a leftover from an earlier run with the same process id.
  std::remove(path.c_str());
  eng::Log::SetFile(path);
  {
    eng::LogCapture capture;
    eng::Log::Info("daily update");
    eng::Log::Warning("stored value is odd");
    eng::Log::Error("未知广告类型：12");
    EXPECT_TRUE(capture.Contains(eng::LogLevel::Error, "未知广告类型"));
    EXPECT_FALSE(capture.Contains(eng::LogLevel::Info, "未知广告类型"));
    EXPECT_EQ(capture.Count(eng::LogLevel::Warning), 1);
    ASSERT_EQ(capture.Entries().size(), 3u);
    EXPECT_EQ(capture.Entries()[0].text, "daily update");
  }
  eng::LogCapture later;
  // The file is given up before the next message, which therefore must be missing from the text
  // compared below.
  eng::Log::SetFile("");
  eng::Log::Info("after the file closed");
  EXPECT_EQ(later.Entries().size(), 1u);  // the first capture is gone, this one sees only its own

  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[info] daily update\n[warning] stored value is odd\n[error] 未知广告类型：12\n");
  std::remove(path.c_str());
}

}  // namespace
