#pragma once
// Renders laid-out text into one straight-alpha surface.
#include "engine/render/TextLayout.h"

struct SDL_Surface;

namespace eng {

class TextRasterizer {
 public:
  // `white`: glyphs of the widget's own colour are drawn white, so the widget can tint the
  // texture at draw time (colour tweens then cost no re-render). `outlinePixels` pads the
  // surface on every side. Caller frees the surface; null when there is nothing to draw.
  static SDL_Surface* Render(const TextLines& lines, const TextStyle& style, bool white, int outlinePixels);
};

}  // namespace eng
