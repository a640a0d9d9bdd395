/*
 * Turns a table row into a numeric target and a claimed flag stored in Prefs under a key per id.
 */
#include "progress/achievement/AchievementHindle.h"

#include <charconv>
#include <utility>

#include "engine/store/Prefs.h"

AchievementHindle::AchievementHindle(AchievementData row)
    : data(std::move(row)), IsGetIndex("Achievement_IsGet" + std::to_string(data.id)) {
  const std::string& text = data.target;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must parse: "30" gives 30, "30x" gives 1.
  target = !text.empty() && ec == std::errc() && ptr == text.data() + text.size() ? value : 1;
  isGet = eng::Prefs::GetInt(IsGetIndex, 0) == 1;
}

void AchievementHindle::SetIsGet(bool value) {
  isGet = value;
  eng::Prefs::SetInt(IsGetIndex, value ? 1 : 0);
}
