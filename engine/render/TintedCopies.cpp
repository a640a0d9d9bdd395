/*
 * Replaces colour-modulated copies by textures with the colour already applied. Tinted turns away
 * requests it cannot serve, builds a key from the texture's tag, the part and the colour, and
 * passes Make to the store of kept copies as the way to build one. Make draws into a target
 * texture, then resets the render target and the source's draw state. A null renderer_ makes
 * Tinted answer null.
 */
#include "engine/render/TintedCopies.h"

#include <functional>

#include "engine/render/StretchCache.h"
#include "engine/render/TextureDrawState.h"

namespace eng {

size_t TintedCopies::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<uintptr_t>()(k.source);
  for (unsigned v : {static_cast<unsigned>(k.sx), static_cast<unsigned>(k.sy), static_cast<unsigned>(k.sw),
                     static_cast<unsigned>(k.sh), static_cast<unsigned>(k.rgb)})
    h = h * 1000003u ^ static_cast<size_t>(v);
  return h;
}

TintedCopies::TintedCopies(SDL_Renderer* renderer)
    : renderer_(IsSoftwareTargetRenderer(renderer) ? renderer : nullptr) {}

TintedCopies::~TintedCopies() { Clear(true); }

// renderer_ is dropped only after the copies, so this call still destroys them while later calls
// to Tinted return null.
void TintedCopies::Clear(bool abandon) {
  copies_.Clear([this](SDL_Texture* t) {
    if (renderer_) SDL_DestroyTexture(t);
  });
  if (abandon) renderer_ = nullptr;
}

void TintedCopies::Sweep(int64_t frame, int64_t idleFrames) {
  copies_.Sweep(frame, idleFrames, [](SDL_Texture* t) { SDL_DestroyTexture(t); });
}

SDL_Texture* TintedCopies::Make(SDL_Texture* texture, const SDL_Rect& part, SDL_Color tint) {
  // Make ends by setting the target back to the window, which would lose any other target in use,
  // so it declines while one is set.
  if (SDL_GetRenderTarget(renderer_) != nullptr) return nullptr;
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* out = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, part.w, part.h);
  if (!out) return nullptr;
  const TextureDrawState state = TextureDrawState::Of(texture);
  bool ok = SDL_SetRenderTarget(renderer_, out) == 0;
  if (ok) {
    // Blending off, the colour on: SDL's modulation alone, as it applies it before it blends.
    TextureDrawState::SetPlain(texture);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    ok = SDL_RenderCopy(renderer_, texture, &part, nullptr) == 0;
  }
  // The reset stands left of && so that it runs even when the copy failed.
  ok = SDL_SetRenderTarget(renderer_, nullptr) == 0 && ok;  // runs the copy, restores view and clip
  state.Restore(texture);
  if (!ok) {
    SDL_DestroyTexture(out);
    return nullptr;
  }
  SDL_SetTextureBlendMode(out, state.blend);
  SDL_SetTextureScaleMode(out, SDL_ScaleModeLinear);
  return out;
}

SDL_Texture* TintedCopies::Tinted(SDL_Texture* texture, const SDL_Rect* src, SDL_Color tint, int64_t frame) {
  // The three channels ANDed give 255 only when each is 255, that is for white, which changes
  // nothing.
  if (!renderer_ || !texture || tint.a != 255 || (tint.r & tint.g & tint.b) == 255) return nullptr;
  SDL_Rect part{0, 0, 0, 0};
  if (src) {
    part = *src;
  } else if (SDL_QueryTexture(texture, nullptr, nullptr, &part.w, &part.h) != 0) {
    return nullptr;
  }
  if (part.w <= 0 || part.h <= 0) return nullptr;
  // Packs the colour as 0xRRGGBB: (59, 42, 34) becomes 0x3b2a22. Alpha is left out, being 255
  // here.
  const Uint32 rgb = (static_cast<Uint32>(tint.r) << 16) | (static_cast<Uint32>(tint.g) << 8) | tint.b;
  const Key key{TextureTag(texture), part.x, part.y, part.w, part.h, rgb};
  // The callback reports the copy's size at 4 bytes a pixel, or 0 when Make gave nothing.
  auto& copy = copies_.Use(key, frame, [&](SDL_Texture*& made) {
    made = Make(texture, part, tint);
    return made ? static_cast<size_t>(part.w) * static_cast<size_t>(part.h) * 4 : 0;
  });
  return copy.made ? copy.value : nullptr;
}

}  // namespace eng
