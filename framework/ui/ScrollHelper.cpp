/*
 * Routes an item's drag events to one of two scroll lists, chosen afresh for each event from its
 * sideways step.
 */
#include "framework/ui/ScrollHelper.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/interact/ScrollRect.h"

eng::ScrollRect* ScrollHelper::Target(const eng::PointerEventData& e) const {
  // With disOffset 5, a step of -4 picks content and one of 5 or -8 picks scrollRect.
  return std::fabs(e.delta.x) < disOffset ? content.Get() : scrollRect.Get();
}

void ScrollHelper::OnPointerDown(eng::PointerEventData& e) {
  downTime = eng::Time::UnscaledTime();
  clickPos = e.canvasPosition;
}

void ScrollHelper::OnPointerUp(eng::PointerEventData& e) {
  if (eng::Vec2::Distance(e.canvasPosition, clickPos) < 2.5f && onTap) onTap();
}

void ScrollHelper::OnBeginDrag(eng::PointerEventData& e) {
  if (eng::ScrollRect* s = Target(e)) s->OnBeginDrag(e);
}

void ScrollHelper::OnDrag(eng::PointerEventData& e) {
  if (eng::ScrollRect* s = Target(e)) s->OnDrag(e);
}

void ScrollHelper::OnEndDrag(eng::PointerEventData& e) {
  // Both lists are told, since the target can switch during a drag and either may have received
  // part of it.
  if (eng::ScrollRect* s = content.Get()) s->OnEndDrag(e);
  if (eng::ScrollRect* s = scrollRect.Get()) s->OnEndDrag(e);
}
