/*
 * Turns a held press into repeated actions, timed by Update, and makes Tap ignore the click that
 * ends such a press.
 */
#include "ui/shop/HoldRepeat.h"

#include "engine/core/Time.h"

void HoldRepeat::Tap() {
  if (swallowClick_) {
    swallowClick_ = false;
    return;
  }
  if (action) action();
}

void HoldRepeat::OnPointerDown(eng::PointerEventData&) {
  held_ = true;
  swallowClick_ = false;
  repeats_ = 0;
  heldFor_ = 0;
  nextAt_ = delay;
}

void HoldRepeat::OnPointerUp(eng::PointerEventData&) { held_ = false; }

void HoldRepeat::OnDisable() {
  held_ = false;
  swallowClick_ = false;
}

void HoldRepeat::Update() {
  if (!held_) return;
  heldFor_ += eng::Time::UnscaledDeltaTime();
  // With the default times the action runs at 0.45, 0.57 and 0.69 s. A slow frame catches up, so
  // one reaching 0.60 s at once runs it twice.
  while (held_ && heldFor_ >= nextAt_) {
    swallowClick_ = true;
    ++repeats_;
    nextAt_ += interval;
    if (!action || !action()) held_ = false;
  }
}
