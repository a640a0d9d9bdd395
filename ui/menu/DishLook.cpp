/*
 * Turns dish values into what the windows draw. The setters and the star loop skip a null widget
 * or node, so callers can pass the result of Get() unchecked.
 */
#include "ui/menu/DishLook.h"

#include "data/format/DataTool.h"
#include "data/profile/PlayerInfo.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace DishLook {

eng::Color PriceColor(int64_t price, Currency currency) {
  return PlayerInfo::Inst().IsEnough(price, currency) ? kPayable : kShort;
}

void ShowStars(const std::vector<eng::NodeRef>& stars, int level) {
  // At level 2 stars 0, 1 and 2 show; at -1 none does. The cast keeps the comparison signed:
  // against a size_t, -1 would become a huge number and light the whole row.
  for (size_t i = 0; i < stars.size(); ++i)
    if (eng::Node* star = stars[i].Get()) star->SetActive(level >= static_cast<int>(i));
}

const char* CurrencySprite(Currency currency) { return currency == Currency::Coin ? "coin" : "money"; }

std::string Amount(int64_t amount) { return DataTool::FormatCurrency(amount, 2); }

void SetText(eng::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetSprite(eng::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

}  // namespace DishLook
