/*
 * Tells whether a large texture has no transparency by counting the requests per texture tag and,
 * at the thirtieth, copying the picture through a small target to check the alpha of its pixels.
 * The verdict is kept until Clear.
 */
#include "engine/render/OpaqueTextures.h"

#include <algorithm>
#include <vector>

#include "engine/render/StretchCache.h"
#include "engine/render/TextureDrawState.h"

namespace eng {

OpaqueTextures::OpaqueTextures(SDL_Renderer* renderer)
    : renderer_(IsSoftwareTargetRenderer(renderer) ? renderer : nullptr) {}

void OpaqueTextures::Clear(bool abandon) {
  known_.clear();
  if (abandon) renderer_ = nullptr;
}

bool OpaqueTextures::Opaque(SDL_Texture* texture) {
  if (!renderer_ || !texture) return false;
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w * h < kMinPixels) return false;
  Seen& seen = known_[TextureTag(texture)];
  // The count stops at the limit, so the reading happens once per tag. A reading that fails is
  // remembered as not opaque, which merely leaves blending on.
  if (seen.asked < kAskedBeforeReading && ++seen.asked == kAskedBeforeReading) seen.opaque = ReadBack(texture, w, h);
  return seen.opaque;
}

// Copies the texture, blending off, into a strip target a few rows at a time and reads the
// rows back: a strip's memory, not the whole picture's.
bool OpaqueTextures::ReadBack(SDL_Texture* texture, int w, int h) {
  if (SDL_GetRenderTarget(renderer_) != nullptr) return false;
  const int stripH = std::min(h, 32);
  SDL_Texture* strip = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, stripH);
  if (!strip) return false;
  // A tint left on the texture would change the pixels read back, so its state is saved, made
  // plain and restored below.
  const TextureDrawState state = TextureDrawState::Of(texture);
  TextureDrawState::SetPlain(texture);
  std::vector<Uint32> rows(static_cast<size_t>(w) * static_cast<size_t>(stripH));
  bool opaque = SDL_SetRenderTarget(renderer_, strip) == 0;
  for (int y = 0; opaque && y < h; y += stripH) {
    const int n = std::min(stripH, h - y);
    const SDL_Rect from{0, y, w, n}, to{0, 0, w, n};
    opaque = SDL_RenderCopy(renderer_, texture, &from, &to) == 0 &&
             SDL_RenderReadPixels(renderer_, &to, SDL_PIXELFORMAT_ARGB8888, rows.data(), w * 4) == 0;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(n);
    for (size_t i = 0; opaque && i < count; ++i) opaque = (rows[i] >> 24) == 0xffu;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  state.Restore(texture);
  SDL_DestroyTexture(strip);
  return opaque;
}

}  // namespace eng
