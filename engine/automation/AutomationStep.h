#pragma once
// One automation command being carried out, frame by frame: it injects pointer and text
// events into the event system as a player's finger would, and waits (up to the timeout)
// for what it names to exist, be active, and be reachable by a touch.
#include <memory>
#include <string>

#include "engine/automation/AutomationScript.h"

namespace eng {

class Engine;
class EventSystem;

struct AutomationContext {
  Engine& engine;
  EventSystem& events;
  double timeout = 5.0;  // seconds of unscaled time to find a target or meet an expectation
};

class AutomationStep {
 public:
  enum class State { Running, Done, Failed };
  virtual ~AutomationStep() = default;

  // Once per frame, in the frame phase, from the frame the step starts in.
  virtual State Update(AutomationContext& ctx) = 0;
  const std::string& Error() const { return error_; }

  static std::unique_ptr<AutomationStep> Make(const ScriptCommand& command);

 protected:
  State Fail(std::string why) {
    error_ = std::move(why);
    return State::Failed;
  }
  // Unscaled seconds since the first Update.
  double Elapsed(const AutomationContext& ctx);

 private:
  std::string error_;
  double start_ = -1;
};

}  // namespace eng
