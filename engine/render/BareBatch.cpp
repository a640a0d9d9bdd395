/*
 * Queues texture copies as plain numbers and replays them in insertion order on each Draw, which
 * leaves the queue as it was. Textures are held as bare pointers, so each must outlive the last
 * Draw that uses it.
 */
#include "engine/render/BareBatch.h"

#include <SDL.h>

namespace eng {

void BareBatch::Add(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, Color tint) {
  Item it{texture, src != nullptr, {0, 0, 0, 0}, {dst.x, dst.y, dst.w, dst.h},
          {Color::ToByte(tint.r), Color::ToByte(tint.g), Color::ToByte(tint.b), Color::ToByte(tint.a)}};
  if (src) {
    it.src[0] = src->x;
    it.src[1] = src->y;
    it.src[2] = src->w;
    it.src[3] = src->h;
  }
  items_.push_back(it);
}

void BareBatch::Draw(SDL_Renderer* renderer) const {
  SDL_SetRenderDrawColor(renderer, 0xf6, 0xe7, 0xc8, 0xff);
  SDL_RenderClear(renderer);
  for (const Item& it : items_) {
    const SDL_Rect src{it.src[0], it.src[1], it.src[2], it.src[3]};
    const SDL_Rect dst{it.dst[0], it.dst[1], it.dst[2], it.dst[3]};
    SDL_SetTextureColorMod(it.texture, it.rgba[0], it.rgba[1], it.rgba[2]);
    SDL_SetTextureAlphaMod(it.texture, it.rgba[3]);
    // With a null source SDL copies the whole texture, so hasSrc has to be kept beside the zeroed
    // rect.
    SDL_RenderCopy(renderer, it.texture, it.hasSrc ? &src : nullptr, &dst);
  }
}

}  // namespace eng
