#pragma once
// Splits a text with rich-text tags into styled runs: <color=#RRGGBB[AA]> or <color=name>,
// <b>, <i>, <size=N>, each closed by its </tag>. A tag that is not one of these, or a closing
// tag that does not match the innermost open one, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Rgba.h"

namespace eng {

struct TextRun {
  std::string text;
  std::optional<Rgba> color;  // none: the widget's colour
  bool bold = false;
  bool italic = false;
  int size = 0;  // reference units; 0: the widget's size
};

class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, bool rich = true);
  // A colour name as rich text knows it (red, yellow, orange, ...), else nothing.
  static std::optional<Rgba> NamedColor(std::string_view name);
};

}  // namespace eng
