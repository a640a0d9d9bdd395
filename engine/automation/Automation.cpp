/*
 * A frame hook updates the step at the front of the queue, and the synchronous calls are built on
 * that: Run queues a step and calls the stepper until the step's Done fires. The named forms just
 * fill a ScriptCommand, whose `source` prefixes the error text. Steps queued earlier go first and
 * use up frames of Run's limit.
 */
#include "engine/automation/Automation.h"

#include "engine/automation/TargetFinder.h"
#include "engine/input/EventSystem.h"

namespace eng {

namespace {
// The synchronous forms give up after this many frames even if time stood still.
constexpr int kMaxFrames = 200000;
}  // namespace

Automation::Automation(Engine& engine) : engine_(engine) {
  hook_ = engine_.FrameHooks().Add([this] { Pump(); });
}

// The hook captures `this`, so it must go before the object does; the engine has to outlive the
// automation.
Automation::~Automation() { engine_.FrameHooks().Remove(hook_); }

void Automation::Enqueue(std::unique_ptr<AutomationStep> step, Done done) {
  queue_.push_back({std::move(step), std::move(done)});
}

void Automation::Pump() {
  // Built anew on each pump, so a changed timeout also reaches steps already queued.
  AutomationContext ctx{engine_, EventSystem::Of(engine_), timeout};
  // Finished steps hand over to the next one within the same frame.
  while (!queue_.empty()) {
    AutomationStep::State state = queue_.front().step->Update(ctx);
    if (state == AutomationStep::State::Running) return;
    // Taken off the queue before the callback runs, so that Done may enqueue or clear steps
    // without disturbing the entry in use.
    Pending done = std::move(queue_.front());
    queue_.pop_front();
    if (done.done) done.done(state == AutomationStep::State::Done, done.step->Error());
  }
}

// Blocks until the step ends. The stepper must advance the engine's frames, since only the hook
// moves the queue. lastError_ is emptied on success.
bool Automation::Run(const ScriptCommand& command) {
  if (!stepper_) {
    lastError_ = "no stepper set for the synchronous calls";
    return false;
  }
  bool finished = false, ok = false;
  std::string error;
  // The callback holds references to this call's locals, so it must not survive the return.
  Enqueue(AutomationStep::Make(command), [&](bool success, const std::string& why) {
    finished = true;
    ok = success;
    error = why;
  });
  for (int i = 0; !finished && i < kMaxFrames; ++i) stepper_();
  if (!finished) {
    // Removes that callback along with the unfinished step; other steps still waiting are dropped
    // as well.
    Clear();
    error = "did not finish: does the stepper advance the engine?";
  }
  lastError_ = ok ? std::string() : command.source + ": " + error;
  return ok;
}

bool Automation::Tap(const std::string& target) {
  ScriptCommand c;
  c.op = ScriptOp::Tap;
  c.from = AutomationScript::ParseTarget(target);
  c.source = "tap " + target;
  return Run(c);
}

bool Automation::Drag(const std::string& from, const std::string& to, double seconds) {
  ScriptCommand c;
  c.op = ScriptOp::Drag;
  c.from = AutomationScript::ParseTarget(from);
  c.to = AutomationScript::ParseTarget(to);
  c.seconds = seconds;
  c.source = "drag " + from + " " + to;
  return Run(c);
}

bool Automation::Type(const std::string& text) {
  ScriptCommand c;
  c.op = ScriptOp::Type;
  c.text = text;
  c.source = "type " + text;
  return Run(c);
}

bool Automation::Wait(double seconds) {
  ScriptCommand c;
  c.op = ScriptOp::Wait;
  c.seconds = seconds;
  c.source = "wait";
  return Run(c);
}

bool Automation::Screenshot(const std::string& path) {
  ScriptCommand c;
  c.op = ScriptOp::Shot;
  c.text = path;
  c.source = "shot " + path;
  return Run(c);
}

bool Automation::ExpectActive(const std::string& target) {
  ScriptCommand c;
  c.op = ScriptOp::ExpectActive;
  c.from = AutomationScript::ParseTarget(target);
  c.source = "expect-active " + target;
  return Run(c);
}

bool Automation::ExpectText(const std::string& target, const std::string& text) {
  ScriptCommand c;
  c.op = ScriptOp::ExpectText;
  c.from = AutomationScript::ParseTarget(target);
  c.text = text;
  c.source = "expect-text " + target + " " + text;
  return Run(c);
}

Node* Automation::Find(const std::string& target) const { return TargetFinder::Find(engine_.GetScene(), target); }

// A target that is not found counts as inactive, and nothing is waited for.
bool Automation::IsActive(const std::string& target) const {
  Node* n = Find(target);
  return n && n->ActiveInHierarchy();
}

}  // namespace eng
