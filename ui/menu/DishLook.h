#pragma once
// How the dish screens show a dish: price colours, star rows, currency icons, amounts.
#include <cstdint>
#include <string>
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace DishLook {

// A price the player can pay is brown, one they cannot is pure red.
inline constexpr eng::Color kPayable{0.58f, 0.34f, 0.19f, 1.0f};
inline constexpr eng::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

eng::Color PriceColor(int64_t price, Currency currency);
// Star i (from 0) shows exactly when `level` is at least i: level 0 one star, not owned none.
void ShowStars(const std::vector<eng::NodeRef>& stars, int level);
// "money" for food tickets, "coin" for coins.
const char* CurrencySprite(Currency currency);
// An amount as the screens print it (1234 -> "1.23K").
std::string Amount(int64_t amount);
// Sets a text when there is one (templates of later screens may leave a widget out).
void SetText(eng::Text* text, const std::string& value);
void SetSprite(eng::Image* image, const std::string& sprite);

}  // namespace DishLook
