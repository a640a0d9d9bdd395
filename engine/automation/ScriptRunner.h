#pragma once
// Runs an automation script (the launcher's `--script FILE`) frame by frame under whatever
// runner drives the engine, headless on virtual time or in real time with a window:
//
//   std::string error;
//   auto script = eng::ScriptRunner::FromFile(engine, path, error);   // null: error names the line
//   eng::RealtimeRunner(engine).Run();                                 // the script asks to quit
//   return script->ExitCode();
//
// The run ends after `quit` or the last line with exit code 0; a failed expectation or a
// target not found in time ends it at once with exit code 1 and a message naming the line.
// Finished() still false once the runner returns means the game ended first: treat it as a
// failure too. The launcher connects the screen to the event system for a window
// (Screen::SetListener(&EventSystem::Of(engine))), and for shots in a headless run gives the
// screen an offscreen surface (SurfaceDisplay).
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/Automation.h"
#include "engine/automation/AutomationScript.h"

namespace eng {

class ScriptRunner {
 public:
  // Starts with the next frame; with quitWhenDone the engine is asked to quit at the end.
  // `skip`: the first commands are not run (they ran before the game restarted itself).
  ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, std::string fileName, bool quitWhenDone = true,
               size_t skip = 0);
  static std::unique_ptr<ScriptRunner> FromFile(Engine& engine, const std::string& path, std::string& error,
                                                bool quitWhenDone = true, size_t skip = 0);

  // Loads the script and runs it on virtual time until it ends (or `maxSeconds` of game time
  // pass); prints the outcome and returns the exit code (1 also for a script that cannot load).
  static int RunHeadless(Engine& engine, const std::string& path, double maxSeconds = 3600.0);

  bool Finished() const { return finished_; }
  // Commands finished so far, the skipped ones included: where a restarted run goes on.
  size_t Done() const { return done_; }
  int ExitCode() const { return exitCode_; }
  // Empty after a clean run; "FILE:LINE: COMMAND: reason" after a failure.
  const std::string& Message() const { return message_; }
  Automation& Bot() { return bot_; }

 private:
  void Finish(int code, std::string message);

  Engine& engine_;
  Automation bot_;
  std::string file_;
  bool quitWhenDone_;
  bool finished_ = false;
  size_t done_ = 0;
  int exitCode_ = 0;
  std::string message_;
};

}  // namespace eng
