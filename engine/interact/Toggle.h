#pragma once
// An on/off switch (a tab, a check box). In a toggle group, switching one on switches the
// others off, and the last one on cannot be switched off unless the group allows it.
#include "engine/core/Node.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"
#include "engine/interact/HandlerList.h"
#include "engine/interact/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  HandlerList<bool> onValueChanged;
  // Shown while on (a check mark, the lit tab) and while off; either may be empty.
  Weak<Node> graphic;
  Weak<Node> offGraphic;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void Awake() override { ShowState(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
  Weak<ToggleGroup> group_;
};

}  // namespace eng
