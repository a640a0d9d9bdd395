// Start-up of the game program to the first drawn frame of its launch window, measured from
// the moment the process is started (warm file cache: the first run is not counted). The
// program runs as the player starts it (window, sound), with an automation script that checks
// the launch window is up in the first frame and ends the game in the next one (a run whose
// check fails is an error). The program's "first frame drawn" log line, written once the first
// frame is presented and read here from its error output, ends the measurement.
// Every run starts a new process on the same data folder: what carries over from one run to
// the next is the saved game and the system's file cache, as between a player's starts.
// SDL_VIDEODRIVER=offscreen is used when there is no display.
// The cold variant first drops the game's own files (the program, everything under its assets
// folder: tables, templates, recipes, fonts; and the art the last start kept in the data
// folder) from the page cache, as after a reboot or a long time away; the system's libraries
// stay as the rest of the desktop keeps them.
//   bench_ui_startup --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string g_game;  // the game program, next to this one

struct Scratch {
  std::filesystem::path dir;
  std::filesystem::path script, data;
  Scratch() {
    char tmpl[] = "/tmp/ic-startup-XXXXXX";
    dir = mkdtemp(tmpl);
    script = dir / "first-frame.txt";
    data = dir / "data";
    std::ofstream(script) << "expect-active PanelLaunch/version\nwait 0.001\nquit\n";
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Seconds from spawning the game to the end of its first frame; negative on failure.
double RunOnce(const Scratch& s) {
  int err[2];
  if (pipe(err) != 0) return -1;
  std::vector<std::string> args = {g_game, "--script", s.script.string(), "--data-dir", s.data.string()};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, g_game.c_str(), &actions, nullptr, argv.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  close(err[1]);
  double seconds = -1;
  std::string output;
  char buf[4096];
  ssize_t n = 0;
  while ((n = read(err[0], buf, sizeof buf)) > 0) {
    output.append(buf, static_cast<size_t>(n));
    if (seconds < 0 && output.find("first frame drawn") != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return seconds;
}

void BM_StartupToFirstLaunchFrame(benchmark::State& state) {
  Scratch scratch;
  if (RunOnce(scratch) < 0) {  // warms the file cache and makes the saved game
    state.SkipWithError(("the game did not draw a first frame: " + g_game).c_str());
    return;
  }
  for (auto _ : state) {
    const double s = RunOnce(scratch);
    if (s < 0) {
      state.SkipWithError("the game failed");
      break;
    }
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_StartupToFirstLaunchFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Asks the kernel to drop the cached pages of a file (kept ones that someone maps stay).
bool Evict(const std::filesystem::path& file) {
  const int fd = open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool ok = posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  close(fd);
  return ok;
}

int EvictGameFiles(const Scratch& s) {
  int files = Evict(g_game) ? 1 : 0;
  std::error_code ec;
  const auto assets = std::filesystem::path(g_game).parent_path() / "assets";
  for (const auto& folder : {assets, s.data / "cache"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
      if (e.is_regular_file(ec) && Evict(e.path())) ++files;
  return files;
}

void BM_StartupToFirstLaunchFrameColdCache(benchmark::State& state) {
  Scratch scratch;
  if (RunOnce(scratch) < 0) {
    state.SkipWithError(("the game did not draw a first frame: " + g_game).c_str());
    return;
  }
  int evicted = 0;
  for (auto _ : state) {
    evicted = EvictGameFiles(scratch);
    const double s = RunOnce(scratch);
    if (s < 0) {
      state.SkipWithError("the game failed");
      break;
    }
    state.SetIterationTime(s);
  }
  state.counters["files_evicted"] = evicted;
}
BENCHMARK(BM_StartupToFirstLaunchFrameColdCache)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
  g_game = (self.parent_path() / "idle-canteen").string();
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
