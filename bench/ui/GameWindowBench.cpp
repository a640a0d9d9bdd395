// The game as a player has it, measured from outside its process: started with a long-time
// player's restaurant (every worker hired, every decoration slot filled, the top level; a fresh
// data folder, so the launch window gives way to the home screen as on any start), in a real
// window, for --seconds=N of real time (default 60). Reported per renderer (0: the default
// choice, which on a machine without a GPU is the software renderer; 1: --software; 2: --gl):
//   rss_steady_mb  median resident memory over the second half of the run
//   rss_peak_mb    the process's peak resident memory (VmHWM)
//   fps            frames a second once the home screen is up (after the first 10 s)
//   longest_ms     the longest frame interval once the first frame is up (start-up excluded)
//   over_25ms      such intervals over 25 ms
//   work_median_ms / work_p99_ms  the main thread's work per frame, after the first 10 s
// from the game's own --frame-log and /proc/PID/status sampled every 100 ms.
// Run it under a display: xvfb-run -a -s '-screen 0 1080x1920x24' build/bin/bench_ui_game_window
// (without one SDL's offscreen video driver is used). --keep=DIR leaves each renderer's last run
// in DIR/rendererN (profile.json, frames.txt, data/ with the game's log) instead of a scratch folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/kit/FullRestaurant.h"
#include "data/models/DataManager.h"
#include "engine/base/Log.h"

extern char** environ;

namespace {

std::string g_game;
double g_seconds = 60;
std::string g_keep;  // --keep=DIR: the last run's profile, frame log and game log are left there

double StatusKb(pid_t pid, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  const std::string want = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(want, 0) == 0) return std::atof(line.c_str() + want.size());
  return -1;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

struct Run {
  std::vector<double> rssKb;
  double peakKb = 0;
  std::vector<double> interval, work;  // ms per frame, from the frame log
  bool ok = false;
};

Run RunGame(int renderer, const std::filesystem::path& dir) {
  Run r;
  const auto profile = dir / "profile.json", log = dir / "frames.txt", data = dir / "data";
  std::filesystem::remove_all(data);
  std::vector<std::string> args = {g_game,         "--profile",   profile.string(), "--data-dir", data.string(),
                                   "--frame-log",  log.string(),  "--quit-after",   std::to_string(g_seconds)};
  if (renderer == 1) args.push_back("--software");
  if (renderer == 2) args.push_back("--gl");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, g_game.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return r;
  int status = 0;
  for (;;) {
    if (waitpid(pid, &status, WNOHANG) == pid) break;
    const double rss = StatusKb(pid, "VmRSS"), hwm = StatusKb(pid, "VmHWM");
    if (rss > 0) r.rssKb.push_back(rss);
    r.peakKb = std::max(r.peakKb, hwm);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::ifstream in(log);
  std::string header;
  std::getline(in, header);
  long long frame = 0;
  double interval = 0, work = 0;
  while (in >> frame >> interval >> work) {
    r.interval.push_back(interval);
    r.work.push_back(work);
  }
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && r.interval.size() > 10;
  return r;
}

void BM_GameWindow(benchmark::State& state) {
  char tmpl[] = "/tmp/ic-window-XXXXXX";
  std::filesystem::path dir;
  if (g_keep.empty()) {
    dir = mkdtemp(tmpl);
  } else {
    dir = std::filesystem::path(g_keep) / ("renderer" + std::to_string(state.range(0)));
    std::filesystem::create_directories(dir);
  }
  eng::Log::SetEchoLevel(eng::LogLevel::Error);
  static const bool tables = [] {
    DataManager::Init();
    return true;
  }();
  benchmark::DoNotOptimize(tables);
  std::ofstream(dir / "profile.json") << bench::FullRestaurantProfile(true, true);
  Run last;
  for (auto _ : state) {
    last = RunGame(static_cast<int>(state.range(0)), dir);
    if (!last.ok) {
      state.SkipWithError("the game did not run its time in a window");
      break;
    }
  }
  if (g_keep.empty()) std::filesystem::remove_all(dir);
  if (!last.ok) return;
  std::vector<double> steadyRss(last.rssKb.begin() + static_cast<std::ptrdiff_t>(last.rssKb.size() / 2),
                                last.rssKb.end());
  // After the first 10 s: the launch bar (5.8 s) and the hand-over are behind.
  double elapsed = 0, steadyTime = 0;
  std::vector<double> steadyWork;
  double longest = 0;
  int over = 0;
  for (size_t i = 1; i < last.interval.size(); ++i) {
    elapsed += last.interval[i];
    // The first interval is the first frame itself (start-up, bench_ui_startup's figure).
    if (i >= 2) {
      longest = std::max(longest, last.interval[i]);
      over += last.interval[i] > 25.0 ? 1 : 0;
    }
    if (elapsed > 10000) {
      steadyTime += last.interval[i];
      steadyWork.push_back(last.work[i]);
    }
  }
  state.counters["rss_steady_mb"] = Percentile(steadyRss, 0.5) / 1024;
  state.counters["rss_peak_mb"] = last.peakKb / 1024;
  state.counters["fps"] = steadyTime > 0 ? static_cast<double>(steadyWork.size()) / (steadyTime / 1000) : 0;
  state.counters["longest_ms"] = longest;
  state.counters["over_25ms"] = over;
  state.counters["work_median_ms"] = Percentile(steadyWork, 0.5);
  state.counters["work_p99_ms"] = Percentile(steadyWork, 0.99);
}
BENCHMARK(BM_GameWindow)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  g_game = (self.parent_path() / "idle-canteen").string();
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--seconds=", 0) == 0) {
      g_seconds = std::atof(a.c_str() + 10);
    } else if (a.rfind("--keep=", 0) == 0) {
      g_keep = a.substr(7);
    } else {
      rest.push_back(argv[i]);
    }
  }
  int n = static_cast<int>(rest.size());
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
