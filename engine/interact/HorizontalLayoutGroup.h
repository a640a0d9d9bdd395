#pragma once
// Lines up the active children left to right with spacing and padding, aligned inside the
// node's rect; optionally stretches them to its height and sizes the node to fit them
// (a bar whose icons come and go).
#include "engine/core/Component.h"
#include "engine/interact/Padding.h"

namespace eng {

enum class LayoutAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class HorizontalLayoutGroup : public Component {
 public:
  float spacing = 0;
  Padding padding;
  LayoutAlignment childAlignment = LayoutAlignment::MiddleCenter;
  bool controlChildHeight = false;  // children get the inner height
  bool fitWidth = false;            // the node's width follows its children
  bool reverseArrangement = false;

  // Lays out now (also done every frame after the updates).
  void Layout();

 protected:
  void LateUpdate() override { Layout(); }
};

}  // namespace eng
