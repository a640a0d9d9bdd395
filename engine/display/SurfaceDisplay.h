#pragma once
// Draws into a memory surface with SDL's software renderer: frames without any window or video
// driver, for tests, screenshots and benchmarks.
#include <memory>
#include <string>

#include "engine/display/Display.h"

struct SDL_Surface;

namespace eng {

class SurfaceDisplay final : public Display {
 public:
  static std::unique_ptr<SurfaceDisplay> Create(int width, int height, std::string& error);
  ~SurfaceDisplay() override;

  SDL_Renderer* Renderer() override { return renderer_; }
  bool PumpEvents(PlatformEvents* listener) override;
  bool KeepsFrame() override { return true; }
  bool SaveScreenshot(const std::string& path, std::string& error) override;
  // The frame's pixels (ARGB8888), readable by tests after drawing.
  SDL_Surface* Surface() { return surface_; }
  // 0xAARRGGBB at a pixel, 0 outside.
  uint32_t PixelAt(int x, int y) const;

 private:
  SurfaceDisplay() = default;
  bool Make(int width, int height, std::string& error);
  void Release();

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng
