#pragma once
// What the platform reports each frame, already in canvas coordinates: reference units from
// the canvas's top-left corner, y down (letterbox and high-DPI taken out; see Viewport). The
// input system implements this listener; the display calls it while it pumps the window's events.
#include <string_view>

namespace eng {

// Keys an input field or the launcher cares about; everything else is not reported.
enum class Key { Backspace, Delete, Enter, Escape, Left, Right, Home, End, Tab, Back, F3 };

// Pointer ids: 0 is the mouse (left button), 1.. are touch fingers in order of arrival.
class PlatformEvents {
 public:
  virtual ~PlatformEvents() = default;
  virtual void OnPointerDown(int /*pointerId*/, float /*x*/, float /*y*/) {}
  virtual void OnPointerMove(int /*pointerId*/, float /*x*/, float /*y*/) {}
  virtual void OnPointerUp(int /*pointerId*/, float /*x*/, float /*y*/) {}
  // Wheel steps (positive y scrolls content up, as on a trackpad) at the mouse position.
  virtual void OnWheel(float /*dx*/, float /*dy*/, float /*x*/, float /*y*/) {}
  // UTF-8 text typed while text input is on (Display::SetTextInput).
  virtual void OnTextInput(std::string_view /*utf8*/) {}
  virtual void OnKeyDown(Key /*key*/) {}
  // The window lost or regained focus, or was minimised / restored: the app pauses.
  virtual void OnPause(bool /*paused*/) {}
  // The drawable size changed; the viewport (and its scale) are already updated.
  virtual void OnResize() {}
};

}  // namespace eng
