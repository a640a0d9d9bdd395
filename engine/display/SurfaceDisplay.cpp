/*
 * Keeps a frame in an ARGB8888 memory surface that an SDL software renderer draws into, and that
 * SaveScreenshot and PixelAt read directly. Create builds both through Make and returns null with
 * the reason on failure.
 */
#include "engine/display/SurfaceDisplay.h"

#include <SDL.h>

#include "engine/display/Screenshot.h"

namespace eng {

std::unique_ptr<SurfaceDisplay> SurfaceDisplay::Create(int width, int height, std::string& error) {
  std::unique_ptr<SurfaceDisplay> d(new SurfaceDisplay());
  if (!d->Make(width, height, error)) return nullptr;
  return d;
}

SurfaceDisplay::~SurfaceDisplay() {
  ReleaseResources();
  Release();
}

// The renderer goes first because it draws into the surface. Clearing both pointers lets the
// destructor call this again after Make has already cleaned up.
void SurfaceDisplay::Release() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
}

bool SurfaceDisplay::Make(int width, int height, std::string& error) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error = std::string("could not allocate the frame surface: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error = std::string("could not create the software renderer: ") + SDL_GetError();
    Release();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SetViewport(Viewport(width, height));
  return true;
}

// A memory surface has no event source, so the run is never asked to end from here.
bool SurfaceDisplay::PumpEvents(PlatformEvents* /*listener*/) { return true; }

bool SurfaceDisplay::SaveScreenshot(const std::string& path, std::string& error) {
  return SaveSurfacePng(surface_, path, error);
}

uint32_t SurfaceDisplay::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
  // The pitch counts bytes and may include padding, so the row is found in bytes before it is read
  // as 32-bit pixels.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

}  // namespace eng
