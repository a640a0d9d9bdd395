/*
 * Keeps the timings of recent frames in a ring of kWindow samples and works out the statistics
 * from it on request. Record overwrites the oldest slot and, with a log open, also writes a line.
 * The readers tell from the running frame count alone which slots hold data.
 */
#include "engine/core/FrameMeter.h"

#include <unistd.h>

#include <algorithm>

namespace eng {

FrameMeter::~FrameMeter() {
  if (log_) std::fclose(log_);
}

bool FrameMeter::SetLog(const std::string& path, std::string& error) {
  if (log_) std::fclose(log_);
  log_ = std::fopen(path.c_str(), "w");
  if (!log_) {
    error = "cannot write the frame log " + path;
    return false;
  }
  std::fputs("frame interval_ms work_ms\n", log_);
  return true;
}

void FrameMeter::Record(double intervalSeconds, double workSeconds) {
  // frames_ is still the number of this frame here, so it is raised last: frame 125 goes to slot 5
  // and replaces frame 5.
  samples_[static_cast<size_t>(frames_ % kWindow)] = {intervalSeconds, workSeconds};
  if (log_)
    std::fprintf(log_, "%lld %.3f %.3f\n", static_cast<long long>(frames_), intervalSeconds * 1e3,
                 workSeconds * 1e3);
  ++frames_;
}

double FrameMeter::FramesPerSecond() const {
  // Back from the newest frame until a second is covered; the first frame has no interval.
  double covered = 0;
  int counted = 0;
  // At high rates the window ends the walk before a second is covered: 120 frames of 1/240 s cover
  // 0.5 s and still give 240.
  for (int64_t f = frames_ - 1; f >= 1 && f >= frames_ - kWindow && covered < 1.0; --f) {
    covered += samples_[static_cast<size_t>(f % kWindow)].interval;
    ++counted;
  }
  return covered > 0 ? counted / covered : 0.0;
}

double FrameMeter::MedianWorkMs() const {
  const int n = static_cast<int>(std::min<int64_t>(frames_, kWindow));
  if (n == 0) return 0;
  std::array<double, kWindow> w{};
  for (int i = 0; i < n; ++i) w[static_cast<size_t>(i)] = samples_[static_cast<size_t>(i)].work;
  // Only the middle element has to be in place. An even count yields the upper middle: of 1, 2, 3
  // and 4 ms, 3.
  std::nth_element(w.begin(), w.begin() + n / 2, w.begin() + n);
  return w[static_cast<size_t>(n / 2)] * 1e3;
}

double FrameMeter::WorstWorkMs() const {
  const int n = static_cast<int>(std::min<int64_t>(frames_, kWindow));
  double worst = 0;
  for (int i = 0; i < n; ++i) worst = std::max(worst, samples_[static_cast<size_t>(i)].work);
  return worst * 1e3;
}

double FrameMeter::ResidentMegabytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long long size = 0, resident = 0;
  const int read = std::fscanf(f, "%lld %lld", &size, &resident);
  std::fclose(f);
  if (read != 2) return 0;
  // statm counts in pages: 2560 pages of 4096 bytes are 10 MB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace eng
