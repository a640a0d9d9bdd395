#pragma once
// An 8-bit straight-alpha colour as art recipes and rich-text tags write it.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

struct Rgba {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
  uint32_t Packed() const { return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
};

// "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nothing when malformed.
std::optional<Rgba> ParseHexColor(std::string_view text);

}  // namespace eng
