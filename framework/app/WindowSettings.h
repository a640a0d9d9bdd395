#pragma once
// The game window's place, size and full screen, kept in the settings store between runs,
// and the command line's say over them (--window-size WxH, --fullscreen).
#include <string>
#include <string_view>

#include "engine/display/Display.h"

namespace eng {
class WindowDisplay;
}

class WindowSettings {
 public:
  static constexpr const char* kWidthKey = "Window_Width";
  static constexpr const char* kHeightKey = "Window_Height";
  static constexpr const char* kXKey = "Window_X";
  static constexpr const char* kYKey = "Window_Y";
  static constexpr const char* kFullscreenKey = "Window_FullScreen";
  // Sizes outside these bounds are typing slips or a damaged store and are not used.
  static constexpr int kMinSide = 200;
  static constexpr int kMaxSide = 16384;

  // The remembered window, over the defaults already in `window`.
  static void Recall(eng::WindowOptions& window);
  // The window as it is now: its last place and size out of full screen, and full screen.
  static void Remember(const eng::WindowDisplay& display);
  // "540x960" (also "540X960"): whole points within the bounds above.
  static bool ParseSize(std::string_view text, int& width, int& height);
};
