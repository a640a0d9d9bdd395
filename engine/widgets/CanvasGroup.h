#pragma once
// A transparency group: its alpha multiplies into everything below it, and it can make its
// subtree non-interactable or let pointer rays pass through it (the input system reads both,
// combined down the tree, from the UI renderer's draw list).
#include "engine/core/Component.h"

namespace eng {

class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  // Starts a fresh combination here instead of multiplying with the groups above.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }
  // While transparent, the renderer makes the art below ahead, a little each frame (a screen
  // about to be revealed), so the reveal does not stall.
  bool PrepareWhileHidden() const { return prepareWhileHidden_; }
  void SetPrepareWhileHidden(bool on) { prepareWhileHidden_ = on; }

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  bool prepareWhileHidden_ = false;
};

}  // namespace eng
