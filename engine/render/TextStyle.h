#pragma once
// How a text is set: size, weight, alignment in its rect, wrapping, overflow, colour.
#include <cstdint>

#include "engine/render/Rgba.h"

namespace eng {

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct TextStyle {
  int fontSize = 36;  // reference units
  bool bold = false;
  bool italic = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines at the rect's width
  bool truncate = false;  // drop lines that do not fit the rect's height
  bool richText = true;
  float lineSpacing = 1.0f;
  // Shrinks the size (down to minSize) until the text fits its rect.
  bool bestFit = false;
  int minSize = 10;
  Rgba color{0x3b, 0x2a, 0x22, 0xff};
  // A ring of this colour around the glyphs, outlineWidth reference units wide (0 = none).
  Rgba outlineColor{0x3b, 0x2a, 0x22, 0xff};
  float outlineWidth = 0;

  bool operator==(const TextStyle&) const = default;
  float HorizontalFactor() const { return static_cast<float>(static_cast<int>(alignment) % 3) / 2.0f; }
  float VerticalFactor() const { return static_cast<float>(static_cast<int>(alignment) / 3) / 2.0f; }
};

}  // namespace eng
