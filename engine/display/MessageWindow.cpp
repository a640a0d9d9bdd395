/*
 * Blocks in SDL's message box without a parent window; SDL returns 0 on success.
 */
#include "engine/display/MessageWindow.h"

#include <SDL.h>

namespace eng {

bool ShowMessageWindow(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace eng
