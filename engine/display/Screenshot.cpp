/*
 * Turns rendered pixels into a PNG file. The renderer path copies the current target into a
 * temporary ARGB8888 surface and hands it to the surface path, which creates the parent folders
 * and encodes. A failure at any reported stage returns false with the reason in the caller's error
 * string, which success leaves untouched.
 */
#include "engine/display/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace eng {

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path, std::string& error) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    // The error code overload does not throw for a file system failure; a folder that could not be
    // made shows up as a failed save below.
    std::filesystem::create_directories(parent, ec);
  }
  if (IMG_SavePNG(surface, path.c_str()) != 0) {
    error = "could not write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
    error = std::string("could not read the frame size: ") + SDL_GetError();
    return false;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  if (!shot) {
    error = std::string("could not allocate the screenshot: ") + SDL_GetError();
    return false;
  }
  // Read the whole target, not just the clip area a draw may have left set.
  SDL_Rect clip;
  SDL_RenderGetClipRect(renderer, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer);
  SDL_RenderSetClipRect(renderer, nullptr);
  const int rc = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
  // Restored before the result is checked, so a failed read also leaves the renderer's clip as it
  // was.
  if (clipped) SDL_RenderSetClipRect(renderer, &clip);
  if (rc != 0) {
    error = std::string("could not read the frame back: ") + SDL_GetError();
    return false;
  }
  return SaveSurfacePng(shot.get(), path, error);
}

}  // namespace eng
