/*
 * Holds the one shared set of hooks, created on first use.
 */
#include "ui/menu/MenuHooks.h"

MenuHooks& MenuHooks::Inst() {
  static MenuHooks hooks;
  return hooks;
}

// Empties both entries in place, so references from Inst() stay valid.
void MenuHooks::ResetForTests() { Inst() = MenuHooks{}; }
