/*
 * Puts a decoration's sprite on the bench and one shared stool sprite on both stool rows.
 */
#include "sim/tables/TableWait.h"

#include <string>

#include "engine/widgets/Image.h"

namespace {
// Null entries are skipped.
void SetAll(const std::vector<eng::Image*>& images, const std::string& sprite) {
  for (eng::Image* i : images)
    if (i) i->SetSprite(sprite);
}
}  // namespace

void TableWait::OnShow(const std::string& icon) {
  if (table) table->SetSprite(icon);
  const std::string stem = StoolStem(icon);
  SetAll(stoolUp, stem);
  SetAll(stoolDown, stem);
}
