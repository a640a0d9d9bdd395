/*
 * Moves the window's placement between the settings store and the window options, and reads a size
 * typed as text. Sizes pass the same bounds check on the way in, on the way out and when parsed.
 */
#include "framework/app/WindowSettings.h"

#include <charconv>

#include "engine/display/WindowDisplay.h"
#include "engine/store/Prefs.h"

namespace {
bool SideOk(int v) { return v >= WindowSettings::kMinSide && v <= WindowSettings::kMaxSide; }
}  // namespace

void WindowSettings::Recall(eng::WindowOptions& window) {
  using eng::Prefs;
  // Width and height count only as a pair: if either is missing or out of bounds, both defaults
  // stay.
  if (Prefs::HasKey(kWidthKey) && Prefs::HasKey(kHeightKey)) {
    const int w = Prefs::GetInt(kWidthKey), h = Prefs::GetInt(kHeightKey);
    if (SideOk(w) && SideOk(h)) {
      window.width = w;
      window.height = h;
    }
  }
  if (Prefs::HasKey(kXKey) && Prefs::HasKey(kYKey)) {
    window.x = Prefs::GetInt(kXKey);
    window.y = Prefs::GetInt(kYKey);
  }
  if (Prefs::HasKey(kFullscreenKey)) window.fullscreen = Prefs::GetInt(kFullscreenKey) != 0;
}

void WindowSettings::Remember(const eng::WindowDisplay& display) {
  using eng::Prefs;
  const eng::WindowDisplay::Placement p = display.WindowedPlacement();
  // An out-of-bounds size also keeps the position from being written, so the last good placement
  // stays stored as a whole.
  if (SideOk(p.width) && SideOk(p.height)) {
    Prefs::SetInt(kWidthKey, p.width);
    Prefs::SetInt(kHeightKey, p.height);
    Prefs::SetInt(kXKey, p.x);
    Prefs::SetInt(kYKey, p.y);
  }
  Prefs::SetInt(kFullscreenKey, display.Fullscreen() ? 1 : 0);
}

bool WindowSettings::ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  auto whole = [](std::string_view part, int& out) {
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    // The number must fill its part completely: "540x960" splits into 540 and 960, while
    // "540x960px" and "540x" fail. The outputs are written only once both sides pass.
    return !part.empty() && ec == std::errc() && end == part.data() + part.size();
  };
  int w = 0, h = 0;
  if (!whole(text.substr(0, x), w) || !whole(text.substr(x + 1), h) || !SideOk(w) || !SideOk(h)) return false;
  width = w;
  height = h;
  return true;
}
