#pragma once
// The restaurant's star badge: five stars per badge colour; the colour changes every five
// levels ("level_{g}_bg" behind, "level_{g}" lit, g = level / 5 + 1) and star i is lit
// exactly when level mod 5 >= i.
//
// Template component "RestaurantLevel": { "icon": "<node with an Image>",
//   "levelIcons": ["<5 nodes with an Image>"], "levelOnIcons": ["<5 nodes with an Image>"] }.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {
class Image;
}

class RestaurantLevel : public eng::Component {
 public:
  eng::NodeRef icon;
  std::vector<eng::NodeRef> levelIcons;    // the five star backgrounds
  std::vector<eng::NodeRef> levelOnIcons;  // the five stars
  int curLevel = 0;                        // the level index shown last

  // Draws the badge of a level index (nothing when it is already shown).
  void ShowLevel(int level);

 protected:
  void Start() override;

 private:
  void Paint(int level, bool colour);
};
