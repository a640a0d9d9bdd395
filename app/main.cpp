// Idle Canteen: launcher options and wiring, nothing else.
#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/wiring/GameWiring.h"
#include "engine/audio/Audio.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameMeter.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/RealtimeRunner.h"
#include "engine/display/MessageWindow.h"
#include "engine/display/PlatformEvents.h"
#include "engine/display/Screen.h"
#include "engine/display/WindowDisplay.h"
#include "engine/input/EventSystem.h"
#include "engine/store/DataDir.h"
#include "engine/store/Prefs.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqlitePrefBackend.h"
#include "engine/template/Template.h"
#include "engine/widgets/FirstFrame.h"
#include "engine/widgets/Presentation.h"
#include "engine/widgets/StatsOverlay.h"
#include "engine/widgets/UiRenderer.h"
#include "framework/app/AppRestart.h"
#include "framework/app/WindowSettings.h"
#include "platform/ads/DesktopRewardAd.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ScriptMain.h"
#include "sim/stats/SimStats.h"
#include "framework/app/AppVersion.h"
#include "sim/stats/SaveFiles.h"
#include "sim/stats/SaveTransfer.h"
#include "sim/stats/StoreProfile.h"
#include "ui/guide/Guide.h"

namespace {

std::chrono::steady_clock::time_point g_started;  // main() was entered
std::unique_ptr<eng::SaveLock> g_saveLock;        // held until the process ends or restarts
size_t g_scriptDone = 0;                          // script commands run when a restart came

// Headless frames: two fixed steps each, so an hour of game time is 90,000 frames.
constexpr double kHeadlessFrame = 0.04;

// The window's events go to the input system; going to the background also reaches the
// controller and commits the store.
class AppEvents final : public eng::PlatformEvents {
 public:
  AppEvents(eng::Engine& engine, eng::EventSystem& input) : engine_(engine), input_(input) {}
  void OnPointerDown(int id, float x, float y) override { input_.OnPointerDown(id, x, y); }
  void OnPointerMove(int id, float x, float y) override { input_.OnPointerMove(id, x, y); }
  void OnPointerUp(int id, float x, float y) override { input_.OnPointerUp(id, x, y); }
  void OnWheel(float dx, float dy, float x, float y) override { input_.OnWheel(dx, dy, x, y); }
  void OnTextInput(std::string_view utf8) override { input_.OnTextInput(utf8); }
  void OnKeyDown(eng::Key key) override {
    if (key == eng::Key::F3) {
      eng::StatsOverlay::Toggle(engine_);
      return;
    }
    input_.OnKeyDown(key);
  }
  void OnResize() override { input_.OnResize(); }
  void OnPause(bool paused) override {
    input_.OnPause(paused);
    if (ScriptMain::Inst) ScriptMain::Inst->OnApplicationPause(paused);
    if (paused) eng::Prefs::Checkpoint();
  }

 private:
  eng::Engine& engine_;
  eng::EventSystem& input_;
};

// Exit codes beside 0 (done), 1 (failed to run) and 2 (bad options).
constexpr int kExitSaveBusy = 3;    // another copy of the game runs on this save
constexpr int kExitSaveFailed = 4;  // the last save did not reach the disk
constexpr int kExitStartFailed = 5; // a broken table: the game could not start

// A headless run without --data-dir keeps its store in memory, so a simulation never touches
// the player's own save; every other run plays on the save in the data folder.
bool SaveOnDisk(const LaunchOptions& options) { return !(options.headless && options.dataDir.empty()); }

// The saved game and the log live in the data folder, held by this process alone while it
// runs (see SaveOnDisk). False: another copy of the game holds the folder.
bool OpenStore(const LaunchOptions& options) {
  if (!SaveOnDisk(options)) return true;
  std::unique_ptr<eng::SaveLock>& lock = g_saveLock;
  const std::string dir = eng::DataDir::Resolve(options.dataDir);
  std::string error;
  if (!eng::DataDir::Ensure(dir, &error)) eng::Log::Error("data folder " + dir + ": " + error);
  eng::SaveLock::Result held{};
  lock = eng::SaveLock::Acquire(dir, held, error);
  if (held == eng::SaveLock::Result::Busy) {
    const std::string line = "the game is already running on this save (" + dir + ")";
    std::fprintf(stderr, "idle-canteen: %s\n", line.c_str());
    if (!options.headless) eng::ShowMessageWindow("Idle Canteen", "Idle Canteen: " + line + ".");
    return false;
  }
  eng::Log::SetFile(dir + "/idle-canteen.log");
  SaveFiles::SetSaveFolder(dir);
  if (held == eng::SaveLock::Result::Unavailable) eng::Log::Warning("data folder " + dir + " cannot be locked: " + error);
  eng::Prefs::Install(eng::SqlitePrefBackend::Open(dir));
  eng::Log::Info("data folder: " + dir);
  return true;
}

// --export-save / --import-save: the save of the data folder goes to a file or comes from one;
// the game does not start.
int TransferSave(const LaunchOptions& options) {
  if (!options.exportSave.empty() && !options.importSave.empty()) {
    std::fprintf(stderr, "idle-canteen: --export-save and --import-save go one at a time\n");
    return 2;
  }
  const std::string dir = eng::DataDir::Resolve(options.dataDir);
  std::string error;
  if (!options.importSave.empty()) {
    std::string kept;
    if (!SaveTransfer::ImportFile(dir, options.importSave, AppVersionName(), error, &kept)) {
      std::fprintf(stderr, "idle-canteen: the save was not imported: %s; nothing was changed\n", error.c_str());
      return 1;
    }
    std::printf("imported %s into %s%s\n", options.importSave.c_str(), dir.c_str(),
                kept.empty() ? "" : ("; the previous save is kept as " + kept).c_str());
    return 0;
  }
  if (!std::filesystem::exists(std::filesystem::path(dir) / eng::SqlitePrefBackend::kFileName)) {
    std::fprintf(stderr, "idle-canteen: there is no save in %s to export\n", dir.c_str());
    return 1;
  }
  eng::SaveLock::Result held{};
  const std::unique_ptr<eng::SaveLock> lock = eng::SaveLock::Acquire(dir, held, error);
  if (held == eng::SaveLock::Result::Busy) {
    std::fprintf(stderr, "idle-canteen: the game is already running on this save (%s)\n", dir.c_str());
    return kExitSaveBusy;
  }
  eng::Prefs::Install(eng::SqlitePrefBackend::Open(dir));
  const size_t keys = eng::Prefs::Backend().Entries().size();
  const bool ok = SaveTransfer::ExportFile(options.exportSave, AppVersionName(), error);
  eng::Prefs::Close();
  if (!ok) {
    std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
    return 1;
  }
  std::printf("exported %zu keys of %s to %s\n", keys, dir.c_str(), options.exportSave.c_str());
  return 0;
}

bool WriteReport(const std::string& path) {
  std::ofstream out(path);
  out << SimStats::ReportJson() << "\n";
  if (!out) {
    std::fprintf(stderr, "idle-canteen: cannot write the report %s\n", path.c_str());
    return false;
  }
  return true;
}

int RunGame(const LaunchOptions& options) {
  // Headless: the wall clock follows game time, so stamps and day changes match the run,
  // up to the stamps the game makes while it is torn down (hence made before the engine).
  std::optional<eng::ScopedFakeClock> virtualClock;
  if (options.headless) virtualClock.emplace(eng::DateTime::Now());
  eng::Engine engine;
  engine.AfterFrameHooks().Add([] { eng::Prefs::Tick(); });
  AppEvents events(engine, eng::EventSystem::Of(engine));

  std::string error;
  if (options.headless) {
    if (!options.scriptFile.empty() && !eng::Presentation::OpenOffscreen(engine, 1080, 1920, error)) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 1;
    }
    if (options.scriptFile.empty()) eng::Presentation::UseHeadless(engine);
  } else {
    eng::WindowOptions window;
    WindowSettings::Recall(window);
    if (options.windowWidth > 0) {
      window.width = options.windowWidth;
      window.height = options.windowHeight;
    }
    if (options.fullscreen) window.fullscreen = true;
    window.forceSoftware = options.software;
    window.keepSoftwareGl = options.gl;
    if (!eng::Presentation::OpenWindow(engine, window, error)) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 1;
    }
    eng::Screen::Of(engine).SetListener(&events);
    if (options.stats) eng::StatsOverlay::Show(engine, true);
    if (!options.frameLog.empty() && !eng::FrameMeter::Of(engine).SetLog(options.frameLog, error)) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 2;
    }
    eng::EventSystem::Of(engine).SendTextInputTo(eng::Screen::Of(engine));  // typing reaches text fields
    eng::Audio::LoadRecipes();
    eng::Audio::OpenDevice();
    // The launch window's first frame draws only itself (the screens behind it make their art
    // from the next frame on); the clips are synthesised once it is on screen, so start-up
    // does not wait for them (a sound played before that renders its own clip). The line
    // logged then is what the start-up benchmark waits for.
    // Its art is kept in the data folder: the next start reads it back instead of drawing it.
    eng::FirstFrame::Of(engine).KeepArtIn(eng::DataDir::Resolve(options.dataDir) + "/cache/art");
    eng::FirstFrame::Of(engine).After([] {
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_started);
      eng::Log::Info("first frame drawn " + std::to_string(ms.count()) + " ms after start");
      eng::Audio::PrepareInBackground();
    });
  }

  if (options.wholeFrames) eng::UiRenderer::Of(engine).SetWholeFrames(true);

  // The desktop plays the phone's side of rewarded videos.
  auto* ads = engine.GetScene().CreateNode("MobileAdManager")->AddComponent<MobileAdManager>();
  ads->SetBridge(std::make_unique<DesktopRewardAd>(*ads, *DesktopRewardAd::ParseMode(options.ads)));

  try {
    eng::Template::Instantiate(engine.GetScene(), "GameScene");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "idle-canteen: the game scene cannot be made: %s\n", e.what());
    return 1;
  }

  std::unique_ptr<eng::ScriptRunner> script;
  if (!options.scriptFile.empty()) {
    script = eng::ScriptRunner::FromFile(engine, options.scriptFile, error, true,
                                         static_cast<size_t>(options.scriptSkip));
    if (!script) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 1;
    }
  }

  int code = 0;
  if (options.headless) {
    eng::HeadlessRunner run(engine, kHeadlessFrame);
    run.FollowClock(&virtualClock->clock);
    const double seconds = options.gameSeconds > 0 ? options.gameSeconds
                           : script                ? LaunchOptions::kScriptGameSeconds
                                                   : LaunchOptions::kDefaultGameSeconds;
    const auto frames = static_cast<int64_t>(seconds / kHeadlessFrame + 0.5);
    run.StepUntil([&] { return (script && script->Finished()) || !ScriptMain::StartFailure().empty(); }, frames);
  } else {
    eng::RealtimeRunner(engine).Run(options.quitAfterSeconds);
    if (auto* window = dynamic_cast<eng::WindowDisplay*>(&eng::Screen::Of(engine).GetDisplay()))
      WindowSettings::Remember(*window);
  }
  // However the run ends (the window closed, the script's quit, the time up), the game
  // leaves as a phone app goes to the background: the pause stamps and a checkpoint.
  events.OnPause(true);
  if (!ScriptMain::StartFailure().empty()) {
    std::fprintf(stderr, "idle-canteen: the game cannot start: %s\n", ScriptMain::StartFailure().c_str());
    code = kExitStartFailed;
  } else if (AppRestart::Requested()) {
    if (script) g_scriptDone = script->Done();  // the new process goes on from there
  } else if (script) {
    if (!script->Finished()) {
      std::fprintf(stderr, "idle-canteen: %s: the game ended before the script\n",
                   options.scriptFile.c_str());
      code = 1;
    } else if (script->ExitCode() != 0) {
      std::fprintf(stderr, "%s\n", script->Message().c_str());
      code = script->ExitCode();
    }
  }
  if (!options.reportFile.empty() && !WriteReport(options.reportFile)) code = code ? code : 1;
  return code;  // the engine goes now: the controller stamps the time of quitting
}

// The same program with the same options, less those already spent: the profile went into
// the store on the first start, and a script goes on after the commands already run.
[[noreturn]] void Restart(int argc, char** argv) {
  std::vector<std::string> args{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if ((a == "--profile" || a == "--script-skip") && i + 1 < argc) {
      ++i;
      continue;
    }
    args.emplace_back(a);
  }
  if (g_scriptDone > 0) {
    args.emplace_back("--script-skip");
    args.emplace_back(std::to_string(g_scriptDone));
  }
  std::vector<char*> raw;
  for (std::string& a : args) raw.push_back(a.data());
  raw.push_back(nullptr);
  g_saveLock.reset();  // the new process takes the save folder
  std::fflush(nullptr);
  execv("/proc/self/exe", raw.data());
  execvp(argv[0], raw.data());
  std::fprintf(stderr, "idle-canteen: the game could not restart itself; start it again\n");
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  g_started = std::chrono::steady_clock::now();
#ifdef __GLIBC__
  // Sprites are composed in large temporary bitmaps (megabytes each, a burst of them when a
  // screen opens). glibc raises its mmap threshold after freeing the first ones, so the rest
  // land on the heap and stay resident after they are freed; a fixed threshold gives the big
  // ones back at once (4 MB: the smaller ones reuse the heap and cost no page faults).
  mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
  LaunchOptions options;
  std::string error;
  if (!ParseLaunchOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "idle-canteen: %s\n%s", error.c_str(), LaunchOptionsHelp().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(LaunchOptionsHelp().c_str(), stdout);
    return 0;
  }

  if (!options.exportSave.empty() || !options.importSave.empty()) return TransferSave(options);

  // A save import chosen in the settings waits for this moment: before the store opens.
  if (SaveOnDisk(options)) {
    const std::string dir = eng::DataDir::Resolve(options.dataDir);
    const SaveFiles::Applied applied = SaveFiles::ApplyPending(dir, AppVersionName());
    if (applied.tried && !applied.ok)
      std::fprintf(stderr, "idle-canteen: the save was not imported: %s; nothing was changed\n", applied.error.c_str());
    SaveFiles::SetLastApplied(applied);
  }
  if (!OpenStore(options)) return kExitSaveBusy;
  if (!options.profileFile.empty()) {
    if (!StoreProfile::WriteFile(options.profileFile, error)) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 2;
    }
    eng::Prefs::Save();
  }
  if (options.seed) eng::Random::Seed(*options.seed);
  if (!options.eventsFile.empty() && !SDK_GA_Manager::Inst().SetEventLog(options.eventsFile, error)) {
    std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
    return 2;
  }

  WireGame();
  Guide::PassAllAtInit() = options.noGuide;

  // A restart comes back to a save on disk; a headless run's memory store would be lost.
  AppRestart::SetAvailable(SaveOnDisk(options));
  int code = RunGame(options);
  eng::Audio::CloseDevice();
  if (!eng::Prefs::Close()) {
    std::fprintf(stderr, "idle-canteen: progress could not be saved: %s\n", eng::Prefs::Problem().c_str());
    if (code == 0) code = kExitSaveFailed;
  }
  eng::Log::SetFile("");
  if (code == 0 && AppRestart::Requested()) Restart(argc, argv);
  return code;
}
