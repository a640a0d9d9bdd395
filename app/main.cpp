// Idle Canteen: launcher options and wiring, nothing else.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/LaunchOptions.h"
#include "engine/audio/Audio.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/RealtimeRunner.h"
#include "engine/display/PlatformEvents.h"
#include "engine/display/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/store/DataDir.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefBackend.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/Template.h"
#include "engine/widgets/Presentation.h"
#include "framework/FrameworkComponents.h"
#include "platform/ads/AdsComponents.h"
#include "platform/ads/DesktopRewardAd.h"
#include "platform/ads/MobileAdManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/redpoint/RedPointComponents.h"
#include "sim/controller/GameSceneComponents.h"
#include "sim/controller/ScriptMain.h"
#include "sim/stats/SimStats.h"
#include "sim/stats/StoreProfile.h"
#include "sim/tables/ActorComponents.h"
#include "ui/home/HomeComponents.h"
#include "ui/menu/MenuComponents.h"

namespace {

std::chrono::steady_clock::time_point g_started;  // main() was entered

// Headless frames: two fixed steps each, so an hour of game time is 90,000 frames.
constexpr double kHeadlessFrame = 0.04;

// The window's events go to the input system; going to the background also reaches the
// controller and commits the store.
class AppEvents final : public eng::PlatformEvents {
 public:
  explicit AppEvents(eng::EventSystem& input) : input_(input) {}
  void OnPointerDown(int id, float x, float y) override { input_.OnPointerDown(id, x, y); }
  void OnPointerMove(int id, float x, float y) override { input_.OnPointerMove(id, x, y); }
  void OnPointerUp(int id, float x, float y) override { input_.OnPointerUp(id, x, y); }
  void OnWheel(float dx, float dy, float x, float y) override { input_.OnWheel(dx, dy, x, y); }
  void OnTextInput(std::string_view utf8) override { input_.OnTextInput(utf8); }
  void OnKeyDown(eng::Key key) override { input_.OnKeyDown(key); }
  void OnResize() override { input_.OnResize(); }
  void OnPause(bool paused) override {
    input_.OnPause(paused);
    if (ScriptMain::Inst) ScriptMain::Inst->OnApplicationPause(paused);
    if (paused) eng::Prefs::Save();
  }

 private:
  eng::EventSystem& input_;
};

// The saved game and the log live in the data folder. A headless run without --data-dir
// keeps its store in memory, so a simulation never touches the player's own save.
void OpenStore(const LaunchOptions& options) {
  if (options.headless && options.dataDir.empty()) return;
  const std::string dir = eng::DataDir::Resolve(options.dataDir);
  std::string error;
  if (!eng::DataDir::Ensure(dir, &error)) eng::Log::Error("data folder " + dir + ": " + error);
  eng::Log::SetFile(dir + "/idle-canteen.log");
  eng::Prefs::Install(eng::SqlitePrefBackend::Open(dir));
  eng::Log::Info("data folder: " + dir);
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
  eng::Engine engine;
  engine.AfterFrameHooks().Add([] { eng::Prefs::Tick(); });
  AppEvents events(eng::EventSystem::Of(engine));

  // Headless: the wall clock follows game time, so stamps and day changes match the run.
  std::optional<eng::ScopedFakeClock> virtualClock;
  std::string error;
  if (options.headless) {
    virtualClock.emplace(eng::DateTime::Now());
    if (!options.scriptFile.empty() && !eng::Presentation::OpenOffscreen(engine, 1080, 1920, error)) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 1;
    }
    if (options.scriptFile.empty()) eng::Presentation::UseHeadless(engine);
  } else {
    eng::WindowOptions window;
    window.forceSoftware = options.software;
    if (!eng::Presentation::OpenWindow(engine, window, error)) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 1;
    }
    eng::Screen::Of(engine).SetListener(&events);
    eng::EventSystem::Of(engine).SendTextInputTo(eng::Screen::Of(engine));  // typing reaches text fields
    eng::Audio::LoadRecipes();
    eng::Audio::OpenDevice();
    // The clips are synthesised once the first frame is on screen, so start-up does not wait
    // for them; a sound played before that renders its own clip. The line logged then is what
    // the start-up benchmark waits for.
    auto hook = std::make_shared<eng::HookList::Id>();
    *hook = engine.RenderHooks().Add([&engine, hook] {
      engine.RenderHooks().Remove(*hook);
      const auto ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_started);
      eng::Log::Info("first frame drawn " + std::to_string(ms.count()) + " ms after start");
      eng::Audio::PrepareInBackground();
    });
  }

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
    script = eng::ScriptRunner::FromFile(engine, options.scriptFile, error);
    if (!script) {
      std::fprintf(stderr, "idle-canteen: %s\n", error.c_str());
      return 1;
    }
  }

  int code = 0;
  if (options.headless) {
    eng::HeadlessRunner run(engine, kHeadlessFrame);
    run.FollowClock(&virtualClock->clock);
    const double seconds = options.gameSeconds > 0 ? options.gameSeconds : LaunchOptions::kDefaultGameSeconds;
    const auto frames = static_cast<int64_t>(seconds / kHeadlessFrame + 0.5);
    run.StepUntil([&] { return script && script->Finished(); }, frames);
  } else {
    eng::RealtimeRunner(engine).Run(options.quitAfterSeconds);
  }
  if (script) {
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

}  // namespace

int main(int argc, char** argv) {
  g_started = std::chrono::steady_clock::now();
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

  OpenStore(options);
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

  eng::RegisterEngineComponents();
  RegisterFrameworkComponents();
  RegisterAdsComponents();
  RegisterActorComponents();
  RegisterGameSceneComponents();
  RegisterHomeComponents();
  InstallHomeHooks();
  RegisterMenuComponents();
  InstallMenuHooks();
  RegisterRedPointComponents();
  InstallRedPointHooks();

  const int code = RunGame(options);
  eng::Audio::CloseDevice();
  eng::Prefs::Close();
  eng::Log::SetFile("");
  return code;
}
