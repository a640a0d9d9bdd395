/*
 * Turns effect and cuisine values into labels in two steps: a switch gives the text key, then
 * LanguageManager looks it up with the table's own wording as the fallback. The key functions can
 * also be called alone, without any lookup.
 */
#include "ui/shop/TableTexts.h"

#include "framework/language/LanguageManager.h"

namespace TableTexts {

// The keys are written out by hand, so a new effect needs its own case here. Without one the key
// is empty and EffectName shows the table's wording untranslated.
std::string EffectKey(DecorationFunc effect) {
  switch (effect) {
    case DecorationFunc::DownMealTime: return "effect_DownMealTime";
    case DecorationFunc::UpOfflineEarning: return "effect_UpOfflineEarning";
    case DecorationFunc::UpAccountSpeed: return "effect_UpAccountSpeed";
    case DecorationFunc::UpGuestSpeed: return "effect_UpGuestSpeed";
    case DecorationFunc::UpWaitTime: return "effect_UpWaitTime";
    case DecorationFunc::DownCookTime: return "effect_DownCookTime";
    case DecorationFunc::UpWashSpeed: return "effect_UpWashSpeed";
    case DecorationFunc::UpServiceSpeed: return "effect_UpServiceSpeed";
    case DecorationFunc::UpCleaningSpeed: return "effect_UpCleaningSpeed";
  }
  return {};
}

std::string CuisineKey(DishSystem cuisine) {
  switch (cuisine) {
    case DishSystem::ChuanCai: return "ui_menu_tab_chuancai";
    case DishSystem::HuiCai: return "ui_menu_tab_huicai";
    case DishSystem::JiangZeCai: return "ui_menu_tab_jiangzecai";
    case DishSystem::JiuShui: return "ui_menu_tab_jiushui";
    case DishSystem::LuCai: return "ui_menu_tab_lucai";
    case DishSystem::MinYueCai: return "ui_menu_tab_minyuecai";
    case DishSystem::XiangCai: return "ui_menu_tab_xiangcai";
    case DishSystem::ZhuShi: return "ui_menu_tab_zhushi";
    // All is a menu tab as well, so it has a key like the single cuisines.
    case DishSystem::All: return "ui_menu_tab_all";
  }
  return {};
}

std::string EffectName(DecorationFunc effect, const std::string& tableText) {
  const std::string key = EffectKey(effect);
  // An empty key skips the lookup; a key with no text still ends in `tableText`, so both gaps give
  // the same label.
  return key.empty() ? tableText : LanguageManager::GetTextOr(key, tableText);
}

std::string CuisineName(DishSystem cuisine, const std::string& tableText) {
  const std::string key = CuisineKey(cuisine);
  return key.empty() ? tableText : LanguageManager::GetTextOr(key, tableText);
}

}  // namespace TableTexts
