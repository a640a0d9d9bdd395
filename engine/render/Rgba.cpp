/*
 * Parses through Color and converts each channel to a byte, passing a failed parse on as nullopt.
 */
#include "engine/render/Rgba.h"

#include "engine/core/Color.h"

namespace eng {

std::optional<Rgba> ParseHexColor(std::string_view text) {
  Color c;
  if (!Color::ParseHex(text, c)) return std::nullopt;
  return Rgba{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

}  // namespace eng
