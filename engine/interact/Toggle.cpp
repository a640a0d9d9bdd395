/*
 * Keeps an on/off state, mirrors it in two optional nodes and settles changes with a group. State
 * and visuals change first, then the group switches the others off, then this toggle's own
 * handlers run.
 */
#include "engine/interact/Toggle.h"

#include "engine/interact/ToggleGroup.h"

namespace eng {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(this);
  group_ = group;
  // A toggle that is not active only stores the group; OnEnable registers it later.
  if (group && IsActiveAndEnabled()) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) g->Register(this);
  ShowState();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group_.Get();
  const bool grouped = g && g->IsActiveAndEnabled() && IsActiveAndEnabled();
  // The last toggle on in a group stays on unless the group lets it go.
  if (grouped && !on && isOn_ && !g->allowSwitchOff) {
    bool otherOn = false;
    for (Toggle* t : g->Toggles()) otherOn = otherOn || (t != this && t->isOn_);
    if (!otherOn) return;
  }
  if (isOn_ == on) return;
  isOn_ = on;
  ShowState();
  // Handlers run through the group may destroy this toggle, so the weak handle is checked before
  // its members are used again.
  Weak<Toggle> self(this);
  if (on && grouped) g->NotifyToggleOn(this, notify);
  if (notify && self) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
  if (Node* n = graphic.Get()) n->SetActive(isOn_);
  if (Node* n = offGraphic.Get()) n->SetActive(!isOn_);
}

}  // namespace eng
