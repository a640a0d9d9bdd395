/*
 * Keeps the one global set of shop hooks and the helpers that purchases call when money runs short
 * or red dots need refreshing.
 */
#include "ui/shop/ShopHooks.h"

#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "progress/redpoint/RedPointMgr.h"

namespace {
ShopHooks g_shopHooks;
}

ShopHooks& ShopHooks::Inst() { return g_shopHooks; }
void ShopHooks::ResetForTests() { g_shopHooks = ShopHooks{}; }

void ShowShortfall(Currency currency, int64_t num, std::function<void()> complete, UIWindowBase* caller) {
  // With no window installed only a tip appears, and `complete` and `caller` go unused.
  if (g_shopHooks.showTipNew) {
    g_shopHooks.showTipNew(currency, num, std::move(complete), caller);
    return;
  }
  Tips::ShowTips(LanguageManager::GetText(currency == Currency::Coin ? "ybbgl" : "lpbgl"));
}

void RefreshShopRedPoints(bool task) {
  RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Level);
  if (task) RedPointMgr::RedPointUpdate(RedPointMgr::RedPoint::Task);
}
