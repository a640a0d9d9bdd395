#include "engine/render/StretchCache.h"

#include <cstring>
#include <functional>

#include "engine/render/TextureDrawState.h"

namespace eng {

// Tags told apart from addresses: a texture freed and another made at the same address gets
// a new tag, so it never finds what was kept for the old one.
uintptr_t TextureTag(SDL_Texture* texture) {
  static uintptr_t next = 0;
  auto tag = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
  if (tag == 0) {
    tag = ++next;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(tag));
  }
  return tag;
}

size_t StretchCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<uintptr_t>()(k.source);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
  return h;
}

bool IsSoftwareTargetRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0 &&
         (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

StretchCache::StretchCache(SDL_Renderer* renderer)
    : renderer_(IsSoftwareTargetRenderer(renderer) ? renderer : nullptr) {}

StretchCache::~StretchCache() { Clear(true); }

void StretchCache::Clear(bool abandon) {
  copies_.Clear([this](SDL_Texture* t) {
    if (renderer_) SDL_DestroyTexture(t);
  });
  if (abandon) renderer_ = nullptr;
}

void StretchCache::Sweep(int64_t frame, int64_t idleFrames) {
  copies_.Sweep(frame, idleFrames, [](SDL_Texture* t) { SDL_DestroyTexture(t); });
}

// Where SDL's copy stretches the whole source into a surface of the destination's size and
// blends that: the destination lies inside the target and the clip, at render scale 1 with
// the viewport at the target's corner (the copy lands where it is asked).
bool StretchCache::Fits(const SDL_Rect& dst) const {
  if (SDL_GetRenderTarget(renderer_) != nullptr) return false;
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (sx != 1.0f || sy != 1.0f) return false;
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  if (view.x != 0 || view.y != 0 || view.w != outW || view.h != outH) return false;
  SDL_Rect bound{0, 0, outW, outH};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&bound, &clip, &bound)) return false;
  }
  return dst.w > 0 && dst.h > 0 && dst.x >= bound.x && dst.y >= bound.y && dst.x + dst.w <= bound.x + bound.w &&
         dst.y + dst.h <= bound.y + bound.h;
}

SDL_Texture* StretchCache::Make(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Texture* out = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!out) return nullptr;
  const TextureDrawState state = TextureDrawState::Of(texture);
  bool ok = SDL_SetRenderTarget(renderer_, out) == 0;
  if (ok) {
    // Blending and tint off: the stretch alone, as SDL makes it before it blends.
    TextureDrawState::SetPlain(texture);
    ok = SDL_RenderCopy(renderer_, texture, &src, nullptr) == 0;
  }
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

SDL_Texture* StretchCache::Stretched(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, int64_t frame) {
  if (!renderer_ || !texture) return nullptr;
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeLinear) return nullptr;
  SDL_Rect part{0, 0, 0, 0};
  if (src) {
    part = *src;
  } else if (SDL_QueryTexture(texture, nullptr, nullptr, &part.w, &part.h) != 0) {
    return nullptr;
  }
  if (part.w == dst.w && part.h == dst.h) return nullptr;  // not stretched
  if (!Fits(dst)) return nullptr;
  const Key key{TextureTag(texture), part.x, part.y, part.w, part.h, dst.w, dst.h};
  auto& copy = copies_.Use(key, frame, [&](SDL_Texture*& made) {
    made = Make(texture, part, dst.w, dst.h);
    return made ? static_cast<size_t>(dst.w) * static_cast<size_t>(dst.h) * 4 : 0;
  });
  return copy.made ? copy.value : nullptr;
}

}  // namespace eng
