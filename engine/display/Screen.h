#pragma once
// The engine's screen (an engine service): which display frames go to, the platform events it
// pumps into the input system, the draw passes of a frame, and screenshots.
//
//   std::string error;
//   auto window = eng::WindowDisplay::Open(eng::WindowOptions{}, error);
//   eng::Screen& screen = eng::Screen::Of(engine);
//   screen.SetDisplay(std::move(window));     // headless (NullDisplay) until then
//   screen.SetListener(&input);               // pointer, text and key events
//   eng::RealtimeRunner(engine).Run();        // the window's close button ends the run
//
// Each frame: the engine's input phase pumps the display's events to the listener (a quit
// request ends the run); the render phase clears the frame, runs the draw passes in order,
// writes the screenshots asked for, and presents.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HookList.h"
#include "engine/display/Display.h"

namespace eng {

class PlatformEvents;

class Screen final : public EngineService {
 public:
  using ShotDone = std::function<void(bool ok, const std::string& error)>;

  explicit Screen(Engine& engine);
  ~Screen() override;

  static Screen& Of(Engine& engine) { return engine.Service<Screen>(); }

  // Takes over `display` (null: back to headless). Draw passes see the new one next frame.
  void SetDisplay(std::unique_ptr<Display> display);
  Display& GetDisplay() { return *display_; }
  // Bumped with every SetDisplay, so renderers know to drop what they made for the old one.
  uint32_t DisplayGeneration() const { return displayGeneration_; }
  // Lives as long as this screen: services that hook into it check it before unhooking, since
  // engine services are destroyed in no promised order.
  std::weak_ptr<bool> AliveToken() const { return alive_; }
  bool IsHeadless() { return display_->IsHeadless(); }

  // Receives the platform's events; not owned; null: events are dropped.
  void SetListener(PlatformEvents* listener) { listener_ = listener; }
  PlatformEvents* Listener() const { return listener_; }

  // Draw passes, run in order between clearing and presenting (the UI renderer adds one).
  HookList& DrawPasses() { return drawPasses_; }

  // Writes a PNG of the next frame drawn (before it is presented).
  void RequestScreenshot(std::string path, ShotDone done = {});
  // Draws a frame now, outside the loop, and writes it (tests, automation). Not presented.
  bool CaptureNow(const std::string& path, std::string& error);

  // The render phase: clear, draw passes, pending screenshots, present.
  void RenderFrame();

 private:
  struct Shot {
    std::string path;
    ShotDone done;
  };
  void Pump();

  Engine& engine_;
  std::unique_ptr<Display> display_;
  uint32_t displayGeneration_ = 1;
  PlatformEvents* listener_ = nullptr;
  HookList drawPasses_{"draw"};
  std::vector<Shot> shots_;
  HookList::Id inputHook_ = 0;
  HookList::Id renderHook_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
