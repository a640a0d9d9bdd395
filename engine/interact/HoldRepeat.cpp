#include "engine/interact/HoldRepeat.h"

#include "engine/core/Time.h"

namespace eng {

bool HoldRepeat::SwallowClick() {
  const bool swallow = swallow_;
  swallow_ = false;
  return swallow;
}

void HoldRepeat::OnPointerDown(PointerEventData& /*e*/) {
  held_ = true;
  swallow_ = false;
  heldFor_ = 0;
  repeats_ = 0;
}

void HoldRepeat::OnPointerUp(PointerEventData& /*e*/) {
  held_ = false;
  swallow_ = repeats_ > 0;
}

void HoldRepeat::Update() {
  if (!held_) return;
  heldFor_ += Time::UnscaledDeltaTime();
  // Every repeat whose moment has come (a long frame may hold more than one).
  while (held_ && heldFor_ >= delay + interval * repeats_) {
    ++repeats_;
    if (!onRepeat || !onRepeat()) held_ = false;
  }
}

}  // namespace eng
