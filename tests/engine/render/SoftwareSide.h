#pragma once
// One side of a comparison between two ways of drawing: SDL's software renderer drawing into a
// surface over the same noisy opaque background, so any difference in blending shows.
#include <SDL.h>

namespace eng::render_test {

struct SoftwareSide {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SoftwareSide(int w, int h, Uint32 format) {
    target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    auto* px = static_cast<Uint32*>(target->pixels);
    for (int i = 0; i < w * h; ++i) px[i] = 0xff000000u | static_cast<Uint32>((i * 2654435761u) >> 8);
    renderer = SDL_CreateSoftwareRenderer(target);
  }
  ~SoftwareSide() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  SoftwareSide(const SoftwareSide&) = delete;
  SoftwareSide& operator=(const SoftwareSide&) = delete;

  // A blended texture of `s`, filtered by `mode`.
  SDL_Texture* Texture(SDL_Surface* s, SDL_ScaleMode mode = SDL_ScaleModeLinear) const {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mode);
    return t;
  }
  Uint32 At(int x, int y) const { return static_cast<const Uint32*>(target->pixels)[y * (target->pitch / 4) + x]; }
};

}  // namespace eng::render_test
