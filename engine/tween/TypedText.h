#pragma once
// Typing text in character by character. Characters are UTF-8 code points; rich-text tags
// such as <color=#FF0000>...</color>, <b>, <i>, <size=40> do not count as characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class TypedText {
 public:
  // Visible characters of `text` (tags skipped when `richText`).
  static size_t VisibleLength(std::string_view text, bool richText = true);
  // The first `count` visible characters. With `richText` every tag before the cut is kept
  // and the tags still open there are closed, so a renderer never sees half a tag.
  static std::string Prefix(std::string_view text, size_t count, bool richText = true);
};

}  // namespace eng
