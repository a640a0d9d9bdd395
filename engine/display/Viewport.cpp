/*
 * Fits the reference canvas into a drawable, raising sizes below 1 to 1 so that the scale stays
 * positive.
 */
#include "engine/display/Viewport.h"

#include <algorithm>
#include <cmath>

namespace eng {

Viewport::Viewport(int pixelW, int pixelH, float pixelsPerPoint)
    : pixelW_(std::max(pixelW, 1)), pixelH_(std::max(pixelH, 1)), pixelsPerPoint_(pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f) {
  // The tighter axis decides: 1080 x 2400 pixels give min(1, 1.25) = 1, and the 480 spare rows
  // make offsetY_ 240.
  scale_ = std::min(pixelW_ / kReferenceWidth, pixelH_ / kReferenceHeight);
  // Whole-pixel offsets keep the canvas edges and 1:1 textures on the pixel grid.
  const float w = kReferenceWidth * scale_;
  const float h = kReferenceHeight * scale_;
  offsetX_ = std::floor((pixelW_ - w) / 2.0f);
  offsetY_ = std::floor((pixelH_ - h) / 2.0f);
  canvas_ = {static_cast<int>(offsetX_), static_cast<int>(offsetY_), static_cast<int>(std::lround(w)),
             static_cast<int>(std::lround(h))};
}

}  // namespace eng
