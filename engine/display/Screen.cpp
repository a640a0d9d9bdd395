/*
 * Ties a display to the engine's frame: the input hook pumps events, and the render hook clears,
 * runs the draw passes, saves requested screenshots and presents. display_ is never null, as a
 * NullDisplay stands in when there is no other.
 */
#include "engine/display/Screen.h"

#include "engine/base/Log.h"
#include "engine/display/NullDisplay.h"

namespace eng {

Screen::Screen(Engine& engine) : engine_(engine), display_(std::make_unique<NullDisplay>()) {
  inputHook_ = engine_.InputHooks().Add([this] { Pump(); });
  renderHook_ = engine_.RenderHooks().Add([this] { RenderFrame(); });
}

Screen::~Screen() {
  // Both hooks capture `this`, so they must go before the object does.
  engine_.InputHooks().Remove(inputHook_);
  engine_.RenderHooks().Remove(renderHook_);
}

void Screen::SetDisplay(std::unique_ptr<Display> display) {
  display_ = display ? std::move(display) : std::make_unique<NullDisplay>();
  ++displayGeneration_;
  engine_.SetFramesDrawn(!display_->IsHeadless());
}

void Screen::Pump() {
  if (!display_->PumpEvents(listener_)) engine_.RequestQuit();
}

void Screen::RequestScreenshot(std::string path, ShotDone done) {
  shots_.push_back({std::move(path), std::move(done)});
}

void Screen::RenderFrame() {
  display_->BeginFrame();
  drawPasses_.Dispatch();
  // Taken out first: a callback may ask for the next shot.
  std::vector<Shot> shots;
  shots.swap(shots_);
  for (Shot& s : shots) {
    std::string error;
    // Must come before Present, which may leave the back buffer undefined.
    const bool ok = display_->SaveScreenshot(s.path, error);
    if (!ok) Log::Error("screenshot " + s.path + " failed: " + error);
    if (s.done) s.done(ok, error);
  }
  display_->Present();
}

// Draws an extra frame without presenting it; queued screenshots stay queued for RenderFrame.
bool Screen::CaptureNow(const std::string& path, std::string& error) {
  display_->BeginFrame();
  drawPasses_.Dispatch();
  return display_->SaveScreenshot(path, error);
}

}  // namespace eng
