#pragma once
// Headless: no video system, nothing drawn; only the viewport geometry, so layout and input
// mapping behave as they would in a window of that size.
#include "engine/display/Display.h"

namespace eng {

class NullDisplay final : public Display {
 public:
  explicit NullDisplay(int width = 540, int height = 960) { SetViewport(Viewport(width, height)); }
  ~NullDisplay() override { ReleaseResources(); }
  SDL_Renderer* Renderer() override { return nullptr; }
  bool PumpEvents(PlatformEvents* /*listener*/) override { return true; }
  void BeginFrame() override {}
};

}  // namespace eng
