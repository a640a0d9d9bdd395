#pragma once
// The staff and decoration screens' calls into parts built beside them: the window that
// offers coins when a purchase runs short, and the red dots. Those parts fill in their
// entry when they initialise; an empty entry does what its comment says. Tasks and
// achievements are counted through ActorHooks (completeTask, updateProgress).
#include <cstdint>
#include <functional>

#include "data/common/GameEnums.h"

class UIWindowBase;

struct ShopHooks {
  static ShopHooks& Inst();
  // Empties every entry (tests).
  static void ResetForTests();

  // The not-enough-currency window (`PanelAdGet.ShowTipNew`): `num` of `currency` is
  // needed. It keeps `complete` without calling it; the player buys again. Empty: the
  // tip "ybbgl" (coins) or "lpbgl" (food tickets).
  std::function<void(Currency currency, int64_t num, std::function<void()> complete, UIWindowBase* caller)>
      showTipNew;
  // Red dots of the restaurant level and of the task bar. Empty: nothing.
  std::function<void()> redPointLevel;
  std::function<void()> redPointTask;
};

// A purchase of `num` `currency` ran short: the not-enough window, or its tip.
void ShowShortfall(Currency currency, int64_t num, std::function<void()> complete, UIWindowBase* caller);
