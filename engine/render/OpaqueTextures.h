#pragma once
// Large textures with no see-through pixel, found once by reading them back (software
// renderer only). Copied 1:1 at full alpha, such a texture needs no blending: an opaque pixel
// blended over an opaque frame is that pixel, and SDL copies rows where it would otherwise
// blend pixel by pixel (the rooms' walls and floors are most of a frame's pixels).
//
//   const bool solid = tintAlpha == 255 && opaque.Opaque(texture);
//   if (solid) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // this copy only
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace eng {

class OpaqueTextures {
 public:
  // Smaller textures are not looked at: little to gain, and texts come and go.
  static constexpr int kMinPixels = 256 * 256;

  explicit OpaqueTextures(SDL_Renderer* renderer);
  // Copies of a texture before it is read back: the reading (a few milliseconds for a room's
  // floor) waits for the steady frames after a screen opens, and passing pictures never pay.
  static constexpr int kAskedBeforeReading = 30;

  // Whether every pixel of the texture is known to be opaque; false for small textures, on
  // other renderers, and until the texture was asked about kAskedBeforeReading times.
  bool Opaque(SDL_Texture* texture);
  // Forgets what was found; with `abandon` the renderer is gone: nothing more is read.
  void Clear(bool abandon = false);
  size_t Known() const { return known_.size(); }

 private:
  bool ReadBack(SDL_Texture* texture, int w, int h);

  SDL_Renderer* renderer_ = nullptr;
  struct Seen {
    int asked = 0;
    bool opaque = false;
  };
  std::unordered_map<uintptr_t, Seen> known_;  // by texture tag (see TextureTag)
};

}  // namespace eng
