/*
 * Opens a window and loops over events, clearing and presenting until the user quits, Escape is
 * pressed or time runs out. Returns 1 if the window cannot be opened, otherwise 0.
 */
#include "engine/display/PlaceholderWindow.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/display/PlatformEvents.h"
#include "engine/display/WindowDisplay.h"

namespace eng {

namespace {
class EscapeQuits final : public PlatformEvents {
 public:
  // Stays true once set, so a later key in the same pump cannot undo Escape.
  void OnKeyDown(Key key) override { quit = quit || key == Key::Escape; }
  bool quit = false;
};
}  // namespace

int RunPlaceholderWindow(const char* title, int width, int height, double maxSeconds) {
  WindowOptions options;
  options.title = title;
  options.width = width;
  options.height = height;
  std::string error;
  std::unique_ptr<WindowDisplay> display = WindowDisplay::Open(options, error);
  if (!display) {
    Log::Error(error);
    return 1;
  }
  const Uint64 start = SDL_GetTicks64();
  EscapeQuits keys;
  while (display->PumpEvents(&keys) && !keys.quit) {
    // Zero or a negative limit means no time limit.
    if (maxSeconds > 0 && static_cast<double>(SDL_GetTicks64() - start) / 1000.0 >= maxSeconds) break;
    display->BeginFrame();
    display->Present();
    SDL_Delay(16);
  }
  return 0;
}

}  // namespace eng
