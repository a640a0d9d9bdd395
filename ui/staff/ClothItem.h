#pragma once
// One outfit of the outfit window: its picture, its service bonus and a lock while it is
// not owned (outfits are won at the sign-in).
//
// Template component "ClothItem": { "icon": "<Image>", "bonus": "<Text>", "lockObj": "<node>" }.
#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class ClothHindle;

class ClothItem : public eng::Component {
 public:
  ClothHindle* data = nullptr;
  eng::Node* lockObj = nullptr;
  eng::Image* icon = nullptr;
  eng::Text* bonus = nullptr;

  void OnInit(ClothHindle* cloth);
  void OnClick();

 protected:
  void Awake() override;
};
