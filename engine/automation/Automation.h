#pragma once
// Drives the game as a player would, for tests and scripted runs: taps, drags, typing, waits,
// screenshots and checks, carried out frame by frame through the real event system.
//
//   eng::HeadlessRunner run(engine);
//   eng::Automation bot(engine);
//   bot.SetStepper([&] { run.Step(); });       // the synchronous calls advance frames with it
//   ASSERT_TRUE(bot.Tap("PanelHome/Btn_Shop")) << bot.LastError();
//   EXPECT_TRUE(bot.ExpectActive("PanelShop"));
//
// Steps queued with Enqueue run one after another in the engine's frame phase, so they also
// work under a real-time runner with a window (the script runner uses that). A target that is
// not found, not active or covered within `timeout` seconds of unscaled time fails the step.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/automation/AutomationScript.h"
#include "engine/automation/AutomationStep.h"
#include "engine/core/Engine.h"

namespace eng {

class Automation {
 public:
  using Done = std::function<void(bool ok, const std::string& error)>;

  explicit Automation(Engine& engine);
  ~Automation();
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

  double timeout = 5.0;

  void Enqueue(std::unique_ptr<AutomationStep> step, Done done = {});
  bool Busy() const { return !queue_.empty(); }
  // Drops the steps not yet finished (their Done is not called).
  void Clear() { queue_.clear(); }

  // ---- synchronous forms: each runs its step to the end, stepping frames ----
  void SetStepper(std::function<void()> stepFrame) { stepper_ = std::move(stepFrame); }
  bool Run(const ScriptCommand& command);
  bool Tap(const std::string& target);  // a path, "Window/child", or "X,Y"
  bool Drag(const std::string& from, const std::string& to, double seconds);
  bool Type(const std::string& text);
  bool Wait(double seconds);
  bool Screenshot(const std::string& path);
  bool ExpectActive(const std::string& target);
  bool ExpectText(const std::string& target, const std::string& text);
  const std::string& LastError() const { return lastError_; }

  // ---- immediate queries ----
  Node* Find(const std::string& target) const;
  bool IsActive(const std::string& target) const;

 private:
  struct Pending {
    std::unique_ptr<AutomationStep> step;
    Done done;
  };
  void Pump();

  Engine& engine_;
  HookList::Id hook_ = 0;
  std::deque<Pending> queue_;
  std::function<void()> stepper_;
  std::string lastError_;
};

}  // namespace eng
