#pragma once
// The staff and decoration screens' calls into parts built beside them: the window that
// offers coins when a purchase runs short. That part fills in its entry when it
// initialises; an empty entry does what its comment says. Tasks and achievements are
// counted through ActorHooks (completeTask, updateProgress).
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
};

// A purchase of `num` `currency` ran short: the not-enough window, or its tip.
void ShowShortfall(Currency currency, int64_t num, std::function<void()> complete, UIWindowBase* caller);

// After a purchase: the red dots of the restaurant level and, with `task`, of the task bar.
void RefreshShopRedPoints(bool task);
