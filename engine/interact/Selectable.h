#pragma once
// Base of the widgets a player operates (button, toggle, input field): whether it responds,
// combining its own switch with the transparency groups above it.
#include "engine/core/Component.h"

namespace eng {

class Selectable : public Component {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  // Enabled on an active node, its own switch on, and no transparency group above it (up
  // to one that ignores its parents) switched to non-interactable.
  bool IsInteractable() const;

 private:
  bool interactable_ = true;
};

}  // namespace eng
