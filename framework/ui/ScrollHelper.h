#pragma once
// On an item of a horizontal list that sits inside an outer list: a drag that moves sideways
// less than disOffset per step goes to the outer list, otherwise to the inner one; a release
// close to the press is a tap on the item.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"

namespace eng {
class ScrollRect;
}

class ScrollHelper : public eng::Component,
                     public eng::IPointerDownHandler,
                     public eng::IPointerUpHandler,
                     public eng::IBeginDragHandler,
                     public eng::IDragHandler,
                     public eng::IEndDragHandler {
 public:
  eng::Weak<eng::ScrollRect> content;     // the outer list
  eng::Weak<eng::ScrollRect> scrollRect;  // the inner list
  float disOffset = 5;
  double downTime = 0;
  eng::Vec2 clickPos;
  // The item's tap (the decoration item binds its Btn_Click).
  std::function<void()> onTap;

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
  void OnBeginDrag(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;
  void OnEndDrag(eng::PointerEventData& e) override;

 private:
  eng::ScrollRect* Target(const eng::PointerEventData& e) const;
};
