/*
 * Puts a decoration's sprites on the table and its stools.
 */
#include "sim/tables/TableInterval.h"

#include <string>

#include "engine/widgets/Image.h"

void TableInterval::OnShow(const std::string& icon) {
  if (table) table->SetSprite(icon);
  const std::string stem = StoolStem(icon);
  // Sprite numbers start at 1, and a null stool still uses up its number.
  for (size_t i = 0; i < stools.size(); ++i)
    if (stools[i]) stools[i]->SetSprite(stem + "_" + std::to_string(i + 1));
  if (stool1bg) stool1bg->SetSprite(stem + "_1_bg");
  if (stool8bg) stool8bg->SetSprite(stem + "_8_bg");
}
