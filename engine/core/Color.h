#pragma once
// RGBA colour with float channels in 0..1 (widgets, tweens, rich-text tags).
#include <cstdint>
#include <string_view>

namespace eng {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false and `out` untouched otherwise.
  static bool ParseHex(std::string_view text, Color& out);
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Channel as 0..255, clamped.
  static uint8_t ToByte(float channel);
};

}  // namespace eng
