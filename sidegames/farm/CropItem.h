#pragma once
// One seed of the backyard's seed chooser: its picture (locked or not) and the seeds owned.
// A tap on an unlocked seed the player owns sows it on the chosen plot.
//
// Template component "CropItem" on the item node (a Button); children "Icon" (Image) and
// "Count" (a Text, or a badge with the Text "Num"). Items are numbered by their order in the chooser: item i shows crop i.
#include "engine/core/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class CropHindle;
class Farm;

class CropItem : public eng::Component {
 public:
  int index = 0;
  CropHindle* crop = nullptr;
  eng::Image* icon = nullptr;
  eng::Text* count = nullptr;

  void OnInit(int i, Farm* farm);
  void Refresh();
  void Btn_Click();

 protected:
  void Awake() override;

 private:
  Farm* farm_ = nullptr;
  eng::Node* countObj_ = nullptr;
  bool bound_ = false;
};
