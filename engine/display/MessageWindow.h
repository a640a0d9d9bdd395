#pragma once
// A small system dialog with one message and an OK button, for what must be said before
// (or instead of) the game's own window: the game already running on this save.
#include <string>

namespace eng {
// Shows the dialog and waits until it is closed; false when no display can show it.
bool ShowMessageWindow(const std::string& title, const std::string& message);
}  // namespace eng
