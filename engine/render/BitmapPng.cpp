/*
 * Renders the bitmap into a temporary SDL surface, passes that to SaveSurfacePng and frees it
 * whether or not the save worked.
 */
#include "engine/render/BitmapPng.h"

#include <SDL.h>

#include "engine/display/Screenshot.h"
#include "engine/render/Bitmap.h"

namespace eng {

bool SaveBitmapPng(const Bitmap& bitmap, const std::string& path, std::string& error) {
  SDL_Surface* surface = bitmap.ToSurface();
  if (!surface) {
    error = std::string("cannot make a surface for ") + path + ": " + SDL_GetError();
    return false;
  }
  const bool ok = SaveSurfacePng(surface, path, error);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace eng
