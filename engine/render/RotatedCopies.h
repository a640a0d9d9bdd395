#pragma once
// Turned copies drawn without SDL's per-copy work. SDL's software renderer, asked to copy a
// texture turned by an angle, makes two new surfaces on every copy (the picture stretched to the
// drawn size, then turned with its byte-by-byte bilinear code, about 20 ns a pixel) and blends
// the result: a swaying figure costs over 100 us a frame. Here the picture at its drawn size is
// read back once (made by the same renderer, so the same stretch), and each frame it is turned
// with the same fixed-point arithmetic into one streaming texture that is then copied 1:1 with
// the texture's blend and tint: the very pixels SDL would have drawn, at a fraction of the cost.
//
// Only where SDL turns the picture with that code: the software renderer drawing to its window
// (no target texture, no viewport offset, render scale 1), a texture with linear filtering and
// alpha blending, an angle that is not a multiple of 90 degrees (SDL has an exact path for
// those), no vertical flip, the turn about the middle of the destination. Elsewhere Draw()
// answers false and the caller copies as before.
//
//   if (!rotated.Draw(texture, src, dst, angle, flip, frame)) SDL_RenderCopyExF(r, texture, src, &dst, angle, nullptr, flip);
#include <SDL.h>

#include <cstdint>
#include "engine/render/KeptCopies.h"
#include <vector>

namespace eng {

class RotatedCopies {
 public:
  explicit RotatedCopies(SDL_Renderer* renderer);
  ~RotatedCopies();
  RotatedCopies(const RotatedCopies&) = delete;
  RotatedCopies& operator=(const RotatedCopies&) = delete;

  // Draws what SDL_RenderCopyExF(renderer, texture, src, &dst, angle, nullptr, flip) draws and
  // returns true; false (nothing drawn) where SDL must draw it itself, and the first frame a
  // picture at a size is seen (a size that changes every frame is left to SDL).
  bool Draw(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
            int64_t frame);
  // Frees the pictures not used for `idleFrames`.
  void Sweep(int64_t frame, int64_t idleFrames);
  // Frees everything; with `abandon` the renderer is gone or going: nothing more is drawn.
  void Clear(bool abandon = false);
  size_t Size() const { return pictures_.Size(); }  // pictures seen (read back or not yet)
  size_t Bytes() const { return pictures_.Bytes(); }
  bool Active() const { return renderer_ != nullptr; }

 private:
  struct Key {
    uintptr_t source;  // the texture's tag (see TextureTag), not its address
    int sx, sy, sw, sh, w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  bool Fits() const;
  bool ReadBack(SDL_Texture* texture, const SDL_Rect& part, int w, int h, std::vector<Uint32>& out);
  bool Canvas(int w, int h);

  SDL_Renderer* renderer_ = nullptr;  // null: not the software renderer, or released
  KeptCopies<Key, KeyHash, std::vector<Uint32>> pictures_;  // the part at the drawn size, ARGB
  SDL_Texture* canvas_ = nullptr;  // streaming: each turned copy is written here, then copied
  int canvasW_ = 0, canvasH_ = 0;
};

}  // namespace eng
