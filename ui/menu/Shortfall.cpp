/*
 * Reports a lack of currency through the window hook that fits the kind of purchase, or through a
 * tip when that hook is not set.
 */
#include "ui/menu/Shortfall.h"

#include <cstdlib>

#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "ui/menu/MenuHooks.h"

void ShowShortfall(ShortfallKind kind, Currency currency, int price, std::function<void()> complete,
                   UIWindowBase* caller) {
  price = std::abs(price);
  const MenuHooks& hooks = MenuHooks::Inst();
  const MenuHooks::ShortfallWindow& window = kind == ShortfallKind::Upgrade ? hooks.showTipNew : hooks.showTip;
  if (window) {
    window(currency, price, std::move(complete), caller);
    return;
  }
  // On this path complete is dropped, so a tip never leads to a retry.
  Tips::ShowTips(LanguageManager::GetText(currency == Currency::Coin ? "ybbgl" : "lpbgl"));
}
