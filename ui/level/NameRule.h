#pragma once
// What a restaurant name may hold: letters, marks and digits of any script (so Vietnamese
// and Chinese names pass), at most kMaxNameChars characters; no spaces, signs, emoji or
// control characters. An empty name is allowed.
#include <cstddef>
#include <string_view>

inline constexpr size_t kMaxNameChars = 16;

// Whether the code point is a Unicode letter, mark or number.
bool IsNameChar(char32_t c);
// Whether `utf8` is a name the restaurant may take (malformed UTF-8 is not).
bool IsAllowedName(std::string_view utf8);
