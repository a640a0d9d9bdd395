#pragma once

#include <SDL.h>

namespace eng {

// A texture's blending and tint, taken before a copy that must see its pixels plain and put
// back after it.
struct TextureDrawState {
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;

  static TextureDrawState Of(SDL_Texture* texture) {
    TextureDrawState s;
    SDL_GetTextureBlendMode(texture, &s.blend);
    SDL_GetTextureColorMod(texture, &s.r, &s.g, &s.b);
    SDL_GetTextureAlphaMod(texture, &s.a);
    return s;
  }

  // Blending and tint off: the texture's pixels as they stand.
  static void SetPlain(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }

  void Restore(SDL_Texture* texture) const {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
  }
};

}  // namespace eng
