#pragma once
// Keeps at most one of its toggles on (tabs). Toggles join while enabled.
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
 public:
  // Whether the toggle that is on may be switched off, leaving none on.
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The first toggle that is on, or null.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  const std::vector<Toggle*>& Toggles() const { return toggles_; }

 protected:
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  // `on` was switched on: switch every other one off.
  void NotifyToggleOn(Toggle* on, bool notify);

  std::vector<Toggle*> toggles_;  // each leaves in its OnDisable
};

}  // namespace eng
