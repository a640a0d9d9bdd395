#pragma once
// The dish screens' calls into parts of the game built after them (the shortfall window).
// Those parts fill in their entry when they initialise; an entry left empty
// answers as its comment says. This is the one place to look for them; the task chain and
// the achievements are reached through ActorHooks (completeTask, updateProgress).
#include <functional>

#include "data/common/GameEnums.h"

class UIWindowBase;

struct MenuHooks {
  static MenuHooks& Inst();
  static void ResetForTests();

  // The window offering coins for an advertisement when `price` of `currency` is more than
  // the player holds: `showTip` for buying a recipe and refreshing the shop, `showTipNew`
  // for upgrading a dish. It keeps `complete` without calling it (the player buys again).
  // Empty: a tip says which currency is short.
  using ShortfallWindow =
      std::function<void(Currency currency, int price, std::function<void()> complete, UIWindowBase* caller)>;
  ShortfallWindow showTip;
  ShortfallWindow showTipNew;
};
