#pragma once
// A texture made from rasterised art (a text or a sprite at one pixel size), shared by the
// widgets that draw it. The cache that made it owns the SDL texture; when that cache goes, the
// pointer becomes null and a widget still holding the entry simply asks again.
#include <cstdint>
#include <memory>

struct SDL_Texture;

namespace eng {

struct CachedTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // pixels
  uint64_t owner = 0;         // id of the RenderContext that made it
  uint32_t generation = 0;    // that context's scale generation at the time
  float scale = 1.0f;         // pixels per reference unit it was rasterised for
  int64_t lastUsed = 0;       // frame
  // Sprites.
  float slice[4] = {0, 0, 0, 0};  // nine-slice borders, pixels (left, top, right, bottom)
  bool placeholder = false;
  bool inMaking = false;  // its picture is being made on the sprite worker: no texture yet
  // Texts.
  int pad = 0;           // outline padding around the glyph block, pixels
  bool tintable = true;  // drawn white: the widget's colour is applied at draw time
  int lineCount = 0;
};

using TextureRef = std::shared_ptr<CachedTexture>;

}  // namespace eng
