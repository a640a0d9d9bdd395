/*
 * Tracks the enabled toggles of a group and switches the others off when one goes on. It does so
 * through Toggle::Set, which refuses to switch off the last toggle on unless allowSwitchOff is
 * set, so the flag is raised during bulk changes and then restored.
 */
#include "engine/interact/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Weak.h"
#include "engine/interact/Toggle.h"

namespace eng {

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = allowSwitchOff;
  allowSwitchOff = true;
  // Handlers run by Set may unregister or destroy toggles, so the loop walks weak copies instead
  // of the live vector.
  std::vector<Weak<Toggle>> all(toggles_.begin(), toggles_.end());
  for (auto& w : all)
    if (Toggle* t = w.Get()) t->Set(false, notify);
  allowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end()); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Handlers of the others may change the group: walk a snapshot by weak handle.
  std::vector<Weak<Toggle>> others;
  for (Toggle* t : toggles_)
    if (t != on && t->IsOn()) others.emplace_back(t);
  const bool allow = allowSwitchOff;
  allowSwitchOff = true;
  for (auto& w : others)
    if (Toggle* t = w.Get()) t->Set(false, notify);
  allowSwitchOff = allow;
}

void ToggleGroup::OnDestroy() { toggles_.clear(); }

}  // namespace eng
