/*
 * Turns a written colour into an RGBA value, splitting off the optional percentage and scaling the
 * alpha by it.
 */
#include "engine/render/Palette.h"

#include <charconv>

namespace eng {

std::optional<Rgba> Palette::Resolve(std::string_view spec) const {
  std::string_view name = spec;
  int opacity = 100;
  if (const size_t at = spec.find('@'); at != std::string_view::npos) {
    name = spec.substr(0, at);
    const std::string_view pct = spec.substr(at + 1);
    const auto [end, ec] = std::from_chars(pct.data(), pct.data() + pct.size(), opacity);
    // The whole rest must be a number: "red@", "red@5x" and "red@101" give no colour.
    if (ec != std::errc() || end != pct.data() + pct.size() || opacity < 0 || opacity > 100) return std::nullopt;
  }
  std::optional<Rgba> color;
  if (!name.empty() && name.front() == '#') {
    color = ParseHexColor(name);
  } else if (auto it = colors_.find(name); it != colors_.end()) {
    color = it->second;
  }
  // Adding 50 rounds to nearest: alpha 255 at 50 percent is 12800 / 100 = 128.
  if (color) color->a = static_cast<uint8_t>((color->a * opacity + 50) / 100);
  return color;
}

}  // namespace eng
