#pragma once
// Keeps a rect clear of a device's cutout or home-button bar by a top or bottom offset. No
// desktop window has either, so both offsets stay (0, 0) and layouts are unchanged.
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class UIAdapt : public eng::Component {
 public:
  enum class AdaptType { TopPos = 0, TopSize = 1, ButtomPos = 2, ButtomSize = 3 };
  AdaptType adaptType = AdaptType::TopPos;

  static eng::Vec2& TopOffset();
  static eng::Vec2& BottomOffset();

 protected:
  void Awake() override;
};
