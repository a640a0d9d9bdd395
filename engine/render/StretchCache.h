#pragma once
// Stretched copies made once. SDL's software renderer, asked to copy a texture at another size
// than its own with linear filtering, stretches it into a new temporary surface on every copy
// and then blends that: a figure drawn at 0.7 of its picture, frame after frame, is stretched
// sixty times a second. Here the stretch is made once, by the same renderer into a texture of
// the drawn size (the same stretch code, blending off), and the frame copies that 1:1 with the
// blend and tint it asks for: the very pixels SDL would have made.
//
// Only where SDL's own copy stretches the whole picture: on the software renderer, a texture
// with linear filtering, a destination inside the target and inside the clip (SDL stretches
// only the visible part of a clipped copy, which samples differently), no viewport offset and
// no render scale. Elsewhere Stretched() answers null and the caller copies as before.
//
//   if (SDL_Texture* t = cache.Stretched(texture, src, dst, frame)) SDL_RenderCopy(r, t, nullptr, &dst);
#include <SDL.h>

#include <cstdint>
#include "engine/render/KeptCopies.h"

namespace eng {

// A texture's own number, kept in its user data: what is kept for a texture is found by it,
// never by the address, which a later texture may reuse.
uintptr_t TextureTag(SDL_Texture* texture);
// Whether `renderer` is SDL's software renderer able to draw into textures: the one renderer
// whose copies these caches speed up (null renderer: false).
bool IsSoftwareTargetRenderer(SDL_Renderer* renderer);

class StretchCache {
 public:
  explicit StretchCache(SDL_Renderer* renderer);
  ~StretchCache();
  StretchCache(const StretchCache&) = delete;
  StretchCache& operator=(const StretchCache&) = delete;

  // The texture to copy 1:1 at `dst` in place of `texture`'s `src` part (null: all of it)
  // stretched there, made the second frame it is asked for; null where SDL's copy must stretch
  // itself, and the first frame.
  // The returned texture has the source's blend mode; set the tint on it.
  SDL_Texture* Stretched(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst, int64_t frame);
  // Frees the copies not used for `idleFrames` (their source may be gone: a new texture
  // never matches an old copy, see the key).
  void Sweep(int64_t frame, int64_t idleFrames);
  // Frees every copy; with `abandon` the renderer is gone or going: nothing more is made.
  void Clear(bool abandon = false);
  size_t Size() const { return copies_.Size(); }  // stretches seen (made or not yet)
  size_t Bytes() const { return copies_.Bytes(); }
  bool Active() const { return renderer_ != nullptr; }

 private:
  struct Key {
    uintptr_t source;  // the source texture's tag (its user data), not its address
    int sx, sy, sw, sh, w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  bool Fits(const SDL_Rect& dst) const;
  SDL_Texture* Make(SDL_Texture* texture, const SDL_Rect& src, int w, int h);

  SDL_Renderer* renderer_ = nullptr;  // null: not the software renderer, or released
  KeptCopies<Key, KeyHash, SDL_Texture*> copies_;
};

}  // namespace eng
