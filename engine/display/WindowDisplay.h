#pragma once
// A real SDL window (any video driver, including "offscreen" for CI) with a hardware renderer
// when one works and the software renderer otherwise.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Display.h"

struct SDL_Window;

namespace eng {

class WindowDisplay final : public Display {
 public:
  // Null with `error` filled when no window or renderer can be made.
  static std::unique_ptr<WindowDisplay> Open(const WindowOptions& options, std::string& error);
  ~WindowDisplay() override;

  SDL_Renderer* Renderer() override { return renderer_; }
  SDL_Window* Window() { return window_; }
  bool PumpEvents(PlatformEvents* listener) override;
  void Present() override;
  bool KeepsFrame() override { return software_; }
  void SetTextInput(bool on) override;

  // Re-reads the drawable size (after a resize, or when a test resizes the window).
  void RefreshViewport();

  // True for the GL_RENDERER text of a driver that draws on the CPU.
  static bool IsSoftwareGl(std::string_view glRenderer);

  // Full screen on the window's display, or back to its window; F11 switches.
  void SetFullscreen(bool on);
  bool Fullscreen() const { return fullscreen_; }
  // The window's place and size while not in full screen (the last one it had, during it).
  struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
  };
  Placement WindowedPlacement() const { return windowed_; }

 private:
  WindowDisplay() = default;
  int PointerIdForFinger(long long fingerId, bool allocate);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  void NoteWindowedPlacement();

  bool software_ = false;  // SDL's software renderer: the window's surface keeps the frame
  bool textInput_ = false;
  bool fullscreen_ = false;
  Placement windowed_;
  std::map<long long, int> fingers_;  // SDL finger id -> our pointer id
};

}  // namespace eng
