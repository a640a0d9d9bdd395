/*
 * Turns pointer events into clicks and a held-down scale; the press saves the node's scale, and
 * pointer up and disabling both go through Release to put it back.
 */
#include "engine/interact/Button.h"

#include "engine/core/Node.h"

namespace eng {

namespace {
Button::SoundHook& Sound() {
  static Button::SoundHook hook;
  return hook;
}
}  // namespace

void Button::SetSoundHook(SoundHook hook) { Sound() = std::move(hook); }

void Button::Click() {
  if (!IsInteractable()) return;
  if (!clickSound.empty() && Sound()) Sound()(clickSound);
  onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // A second press before the release must not save the already scaled size as restScale_: a
  // pressScale of 0.9 would then compound to 0.81.
  if (!pressed_ && pressScale != 1.0f) {
    restScale_ = GetNode()->LocalScale();
    GetNode()->SetLocalScale(Vec3{restScale_.x * pressScale, restScale_.y * pressScale, restScale_.z});
  }
  pressed_ = true;
}

void Button::OnPointerUp(PointerEventData&) { Release(); }

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::OnDisable() { Release(); }

void Button::Release() {
  if (pressed_ && pressScale != 1.0f) GetNode()->SetLocalScale(restScale_);
  pressed_ = false;
}

}  // namespace eng
