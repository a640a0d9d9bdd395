#pragma once
// The game's command-line options.
#include <cstdint>
#include <optional>
#include <string>

struct LaunchOptions {
  bool help = false;
  // No window and no sound: the game runs on virtual time as fast as it can.
  bool headless = false;
  // Headless: seconds of game time to run (default kDefaultGameSeconds).
  double gameSeconds = 0;
  // The player's data folder (store, log); empty: the platform default.
  std::string dataDir;
  std::optional<uint64_t> seed;
  // A JSON object of store keys with int or text values, written before start.
  std::string profileFile;
  // Where the run's JSON summary goes at the end; empty: none.
  std::string reportFile;
  // An automation script (taps, waits, screenshots) run against the game.
  std::string scriptFile;
  // The script's first commands already run before the game restarted itself (it passes
  // this to its new process after a language change).
  int scriptSkip = 0;
  // Developer setting: every analytics event the game raises, one JSON line each.
  std::string eventsFile;
  double quitAfterSeconds = 0;  // window: real seconds until it closes; 0 = run until closed
  // Window: its size in points for this run (0: the remembered size), and full screen.
  int windowWidth = 0, windowHeight = 0;
  bool fullscreen = false;
  // Window: draw with the software renderer (no GL driver loaded; less memory, slower frames).
  bool software = false;
  // Window: keep a GL driver that draws on the CPU (by default the software renderer replaces it).
  bool gl = false;
  // Every frame drawn whole: by default the software renderer redraws only what changed.
  bool wholeFrames = false;
  // Window: frames a second, frame time and memory in a corner (F3 toggles it).
  bool stats = false;
  // Window: each frame's interval and work time, one line a frame.
  std::string frameLog;
  // Every tutorial guide counts as done (headless runs, tests, the economy simulator).
  bool noGuide = false;
  // How the desktop answers a rewarded video: "card" (a countdown card), "watch", "fail", "silent".
  std::string ads = "card";
  // The game does not start: the save of the data folder is written to this file, or replaced
  // by the save in it.
  std::string exportSave, importSave;

  // Headless without a script: seconds of game time when --game-seconds is not given. With a
  // script the run lasts until the script ends, up to kScriptGameSeconds.
  static constexpr double kDefaultGameSeconds = 600;
  static constexpr double kScriptGameSeconds = 7 * 24 * 3600.0;
};

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& out, std::string& error);
std::string LaunchOptionsHelp();
