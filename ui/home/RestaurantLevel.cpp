/*
 * Paints a row of star images from a level index. The sprites are replaced only when the index
 * enters another group of five; within a group a change merely switches stars on or off.
 */
#include "ui/home/RestaurantLevel.h"

#include <string>

#include "engine/widgets/Image.h"

void RestaurantLevel::Start() {
  // The badge of the level it starts at, whatever the template drew.
  Paint(curLevel, true);
}

void RestaurantLevel::ShowLevel(int level) {
  if (level == curLevel) return;
  // From 4 to 5 the quotient goes from 0 to 1 and the sprites change.
  Paint(level, level / 5 != curLevel / 5);
  curLevel = level;
}

void RestaurantLevel::Paint(int level, bool colour) {
  if (level < 0) level = 0;
  if (colour) {
    const std::string g = std::to_string(level / 5 + 1);
    for (const eng::NodeRef& n : levelIcons)
      if (eng::Node* node = n.Get())
        if (auto* img = node->GetComponent<eng::Image>()) img->SetSprite("level_" + g + "_bg");
    for (const eng::NodeRef& n : levelOnIcons)
      if (eng::Node* node = n.Get())
        if (auto* img = node->GetComponent<eng::Image>()) img->SetSprite("level_" + g);
  }
  // Level 7 leaves remainder 2, so stars 0, 1 and 2 are lit.
  for (size_t i = 0; i < levelOnIcons.size(); ++i)
    if (eng::Node* node = levelOnIcons[i].Get()) node->SetActive(level % 5 >= static_cast<int>(i));
}
