#include "sim/rooms/RestaurantName.h"

#include "data/profile/PlayerInfo.h"
#include "framework/language/LanguageManager.h"

std::string ShownRestaurantName() {
  const PlayerInfo& player = PlayerInfo::Inst();
  if (player.HasChosenName()) return player.PlayerName();
  const std::string* name = LanguageManager::GetLanguage("default_name");
  return name && !name->empty() ? *name : player.PlayerName();
}
