/*
 * Queues a script's commands on the bot and turns their outcomes into a count, an exit code and a
 * message. A callback per command counts successes and calls Finish on a failure or at the end of
 * the script. Finish empties the queue, logs the result and may ask the engine to quit.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/HeadlessRunner.h"

namespace eng {

ScriptRunner::ScriptRunner(Engine& engine, std::vector<ScriptCommand> commands, std::string fileName, bool quitWhenDone,
                           size_t skip)
    : engine_(engine), bot_(engine), file_(std::move(fileName)), quitWhenDone_(quitWhenDone) {
  // Limited to the script's length: skipping 5 of 3 commands leaves none, counts 3 as done and
  // finishes at once with code 0.
  done_ = std::min(skip, commands.size());
  commands.erase(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(done_));
  if (commands.empty()) {
    Finish(0, "");
    return;
  }
  const size_t last = commands.size() - 1;
  for (size_t i = 0; i < commands.size(); ++i) {
    const ScriptCommand c = commands[i];
    const bool end = c.op == ScriptOp::Quit || i == last;
    // The callback keeps `this`, so the runner must stay at one address while commands are queued.
    bot_.Enqueue(AutomationStep::Make(c), [this, c, end](bool ok, const std::string& error) {
      if (ok) ++done_;
      if (!ok) {
        Finish(1, file_ + ":" + std::to_string(c.line) + ": " + c.source + ": " + error);
      } else if (end) {
        Finish(0, "");
      }
    });
  }
}

std::unique_ptr<ScriptRunner> ScriptRunner::FromFile(Engine& engine, const std::string& path, std::string& error,
                                                     bool quitWhenDone, size_t skip) {
  std::vector<ScriptCommand> commands;
  if (!AutomationScript::Load(path, commands, error)) return nullptr;
  return std::make_unique<ScriptRunner>(engine, std::move(commands), path, quitWhenDone, skip);
}

void ScriptRunner::Finish(int code, std::string message) {
  // The first outcome stands; a later call changes neither code nor message.
  if (finished_) return;
  finished_ = true;
  exitCode_ = code;
  message_ = std::move(message);
  bot_.Clear();  // nothing after quit or a failure runs
  if (code != 0) {
    Log::Error("script failed: " + message_);
  } else {
    Log::Info("script " + file_ + " finished");
  }
  if (quitWhenDone_) engine_.RequestQuit();
}

int ScriptRunner::RunHeadless(Engine& engine, const std::string& path, double maxSeconds) {
  std::string error;
  auto script = FromFile(engine, path, error);
  if (!script) {
    Log::Error("script not run: " + error);
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  HeadlessRunner run(engine);
  // The cast drops a fraction and the extra frame makes up for it: 1 second at 0.3 a frame gives 3
  // + 1 = 4 frames.
  const auto frames = static_cast<int64_t>(maxSeconds / run.FrameSeconds()) + 1;
  run.StepUntil([&] { return script->Finished(); }, frames);
  // Checked before the exit code, which is still 0 for a script that has not finished.
  if (!script->Finished()) {
    std::fprintf(stderr, "%s: still running after %.0f s of game time\n", path.c_str(), maxSeconds);
    return 1;
  }
  if (script->ExitCode() != 0) std::fprintf(stderr, "%s\n", script->Message().c_str());
  return script->ExitCode();
}

}  // namespace eng
