/*
 * Decodes a name one code point at a time and looks each one up in a sorted range table. The check
 * stops at the first malformed sequence, disallowed character or character over the limit.
 */
#include "ui/level/NameRule.h"

#include <algorithm>
#include <iterator>

namespace {

struct CodeRange {
  char32_t first, last;
};

constexpr CodeRange kNameRanges[] = {
#include "ui/level/NameRanges.inc"
};

// The next code point of `s` from `i`; false on malformed or overlong UTF-8.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& out) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = b(i);
  int extra = 0;
  if (lead < 0x80) {
    out = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    out = lead & 0x1F;
    extra = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    out = lead & 0x0F;
    extra = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    out = lead & 0x07;
    extra = 3;
  } else {
    return false;
  }
  // The sequence must end inside the text: a three-byte lead at index 0 of a two-byte text gives 0
  // + 2 >= 2 and is refused.
  if (i + static_cast<size_t>(extra) >= s.size() && extra > 0) return false;
  for (int k = 1; k <= extra; ++k) {
    const unsigned char c = b(i + static_cast<size_t>(k));
    if ((c & 0xC0) != 0x80) return false;
    // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    out = (out << 6) | (c & 0x3F);
  }
  // Smallest value allowed for each count of extra bytes; C0 80 decodes to 0, below 0x80, and is
  // refused as overlong.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (out < kMin[extra] || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return false;
  i += static_cast<size_t>(extra) + 1;
  return true;
}

}  // namespace

bool IsNameChar(char32_t c) {
  const auto* end = std::end(kNameRanges);
  // Finds the first range starting after c, so only the one before it can hold c. This needs the
  // ranges sorted by first and not overlapping.
  const auto* it = std::upper_bound(std::begin(kNameRanges), end, c,
                                    [](char32_t v, const CodeRange& r) { return v < r.first; });
  if (it == std::begin(kNameRanges)) return false;
  --it;
  return c <= it->last;
}

bool IsAllowedName(std::string_view utf8) {
  size_t i = 0, count = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    if (!NextCodePoint(utf8, i, c) || !IsNameChar(c)) return false;
    // Counts code points, not bytes, so a combining mark uses up one of the 16.
    if (++count > kMaxNameChars) return false;
  }
  return true;
}
