#pragma once
// Tinted copies made once. SDL's software renderer blends a copy whose colour is modulated
// (a label's white glyphs tinted brown, a cream-tinted panel) in its generic per-pixel code,
// about three times the cost of a plain blended copy. Here the tint is applied once, by the
// same renderer into a texture of the part's size (blending off, so SDL runs the very same
// modulation), and the frame copies that with plain blending.
//
// The result differs from SDL's one-pass copy only by the blenders' rounding: at most 2 in a
// channel on see-through edge pixels (opaque and clear pixels are the same). Only for copies
// at full alpha (SDL's modulating code is the one it uses for see-through copies anyway), on
// the software renderer, the second frame a tint of a texture is asked for (a tint that changes
// every frame is left to SDL).
//
//   if (SDL_Texture* t = tinted.Tinted(texture, src, tint, frame)) SDL_RenderCopy(r, t, nullptr, &dst);
#include <SDL.h>

#include <cstdint>
#include "engine/render/KeptCopies.h"

namespace eng {

class TintedCopies {
 public:
  explicit TintedCopies(SDL_Renderer* renderer);
  ~TintedCopies();
  TintedCopies(const TintedCopies&) = delete;
  TintedCopies& operator=(const TintedCopies&) = delete;

  // The texture to copy 1:1, untinted, in place of `texture`'s `src` part (null: all of it)
  // copied 1:1 with colour `tint` (its alpha must be full); null where SDL must tint it
  // itself, and the first frame. The returned texture has the source's blend mode and no tint.
  SDL_Texture* Tinted(SDL_Texture* texture, const SDL_Rect* src, SDL_Color tint, int64_t frame);
  // Frees the copies not used for `idleFrames`.
  void Sweep(int64_t frame, int64_t idleFrames);
  // Frees every copy; with `abandon` the renderer is gone or going: nothing more is made.
  void Clear(bool abandon = false);
  size_t Size() const { return copies_.Size(); }  // tints seen (made or not yet)
  size_t Bytes() const { return copies_.Bytes(); }
  bool Active() const { return renderer_ != nullptr; }

 private:
  struct Key {
    uintptr_t source;  // the texture's tag (see TextureTag), not its address
    int sx, sy, sw, sh;
    Uint32 rgb;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  SDL_Texture* Make(SDL_Texture* texture, const SDL_Rect& part, SDL_Color tint);

  SDL_Renderer* renderer_ = nullptr;  // null: not the software renderer, or released
  KeptCopies<Key, KeyHash, SDL_Texture*> copies_;
};

}  // namespace eng
