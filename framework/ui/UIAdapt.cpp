/*
 * Shifts or enlarges its node once, at Awake, by a shared offset, so the offset must be set before
 * the component wakes.
 */
#include "framework/ui/UIAdapt.h"

#include "engine/core/Node.h"

eng::Vec2& UIAdapt::TopOffset() {
  static eng::Vec2 offset;
  return offset;
}
eng::Vec2& UIAdapt::BottomOffset() {
  static eng::Vec2 offset;
  return offset;
}

void UIAdapt::Awake() {
  eng::Node* n = GetNode();
  switch (adaptType) {
    case AdaptType::TopPos:
      // Subtracted here but added for the bottom, so a positive y moves a top rect down and a
      // bottom one up.
      n->SetAnchoredPosition(n->AnchoredPosition() - TopOffset());
      break;
    case AdaptType::ButtomPos:
      n->SetAnchoredPosition(n->AnchoredPosition() + BottomOffset());
      break;
    case AdaptType::TopSize:
      n->SetSizeDelta(n->SizeDelta() + TopOffset());
      break;
    case AdaptType::ButtomSize:
      n->SetSizeDelta(n->SizeDelta() + BottomOffset());
      break;
  }
}
