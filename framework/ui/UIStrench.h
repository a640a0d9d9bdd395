#pragma once
// A bar that folds to 136 wide and unfolds to 409 (height 158) when its arrow is tapped.
#include "engine/core/Component.h"
#include "engine/core/Node.h"

class UIStrench : public eng::Component {
 public:
  eng::NodeRef rect;
  bool isOn = true;
  eng::NodeRef narrow;  // the arrow, mirrored while folded

  void Btn_Arrow();
};
