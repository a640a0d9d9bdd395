#pragma once
// The one way the dish screens say that the player lacks currency for a purchase: the window
// offering coins for an advertisement (MenuHooks), or a tip while that window is not there.
// `price` is what the purchase costs, always positive.
#include <functional>

#include "data/common/GameEnums.h"

class UIWindowBase;

enum class ShortfallKind {
  Buy,      // a recipe, the shop's refresh
  Upgrade,  // a dish level
};

void ShowShortfall(ShortfallKind kind, Currency currency, int price, std::function<void()> complete,
                   UIWindowBase* caller);
