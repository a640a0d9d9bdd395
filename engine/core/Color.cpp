/*
 * Converts colours between hex text, bytes and float channels.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool Color::ParseHex(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // FF8000 gives 255, 128, 0 and keeps the preset alpha of 255; out is written only once every
  // pair has been read.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]);
    int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

uint8_t Color::ToByte(float channel) {
  // Clamping first keeps the result within a byte, and rounding makes 0.5 into 128, as 127.5 goes
  // away from zero.
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace eng
