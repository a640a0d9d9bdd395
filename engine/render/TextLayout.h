#pragma once
// Lays a (rich) text out in lines at a pixel scale: words and CJK characters wrap at the rect's
// width, explicit newlines break, runs keep their own font size, weight and colour.
//
// The player's text size (TextScale, 1 = normal) grows every text at layout time, but never
// past its box: a text that would no longer fit takes the largest size between its own and the
// grown one that still fits, so a larger text size never clips what fitted before.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct TextPiece {
  TTF_Font* font = nullptr;
  int pixels = 0;  // the font's size and style, to fetch its outlined twin
  bool bold = false, italic = false;
  std::string text;
  Rgba color;
  bool ownColor = false;  // from a colour tag
  int x = 0, y = 0;       // top-left in the layout, pixels
  int line = 0;
  int width = 0;
};

struct TextLines {
  std::vector<TextPiece> pieces;
  int width = 0, height = 0;  // pixels
  int lineCount = 0;
  std::vector<int> lineWidths;
  int fontPixels = 0;         // the base size used (after best fit)
  bool anyOwnColor = false;
  bool fits = true;           // within the requested box (its width even when not wrapping)
};

class TextLayout {
 public:
  // scale: pixels per reference unit. maxWidth/maxHeight: the rect in reference units
  // (0 = unbounded); width only matters with style.wrap, height with truncate and best fit.
  static TextLines Layout(std::string_view text, const TextStyle& style, float scale, float maxWidth, float maxHeight);
  // The unwrapped width and the height of the text, in reference units.
  static float PreferredWidth(std::string_view text, const TextStyle& style);
  static float PreferredHeight(std::string_view text, const TextStyle& style, float width);

  // The player's text size as a factor of every font size (1 normal, 1.25 large), read at
  // layout time. A change bumps TextScaleGeneration(), which text widgets watch to lay out again.
  static void SetTextScale(float scale);
  static float TextScale() { return textScale_; }
  static uint32_t TextScaleGeneration() { return textScaleGeneration_; }

 private:
  static inline float textScale_ = 1.0f;
  static inline uint32_t textScaleGeneration_ = 0;

  // wrapWidthPx: where lines break (0 = never); boxWidthPx/boxHeightPx: what the text must fit.
  static TextLines LayoutAt(const std::vector<TextRun>& runs, const TextStyle& style, float scale, int basePixels,
                            float wrapWidthPx, float boxWidthPx, float maxHeightPx);
};

}  // namespace eng
