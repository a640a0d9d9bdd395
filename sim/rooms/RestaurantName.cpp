#include "sim/rooms/RestaurantName.h"

#include "data/profile/PlayerInfo.h"
#include "framework/language/LanguageManager.h"

std::string ShownRestaurantName() {
  const PlayerInfo& player = PlayerInfo::Inst();
  // Before start-up has loaded the texts nothing may load them early (start-up would then not
  // see a broken text table, and would read the language before the scene sets its default).
  if (player.HasChosenName() || !LanguageManager::HasInit()) return player.PlayerName();
  return LanguageManager::GetTextOr("default_name", player.PlayerName());
}
