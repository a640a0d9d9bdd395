#pragma once
// Labels the screens show for a table's enumerations (an effect, a cuisine), in the player's
// language from the text table; the table's own wording when the text table has none.
#include <string>

#include "data/common/GameEnums.h"
#include "data/tables/TableEnums.h"

namespace TableTexts {

// The effect of a decoration or a staff member: text "effect_" + its name ("effect_UpWaitTime").
std::string EffectName(DecorationFunc effect, const std::string& tableText);
// A dish's cuisine: the menu tab's text ("ui_menu_tab_chuancai").
std::string CuisineName(DishSystem cuisine, const std::string& tableText);

// The text keys, for the content checks.
std::string EffectKey(DecorationFunc effect);
std::string CuisineKey(DishSystem cuisine);

}  // namespace TableTexts
