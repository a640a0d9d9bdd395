#pragma once
// Press-and-hold on a button repeats its action: after `delay` seconds held, `onRepeat` runs
// every `interval` seconds (unscaled time) until the finger lifts, the node is switched off
// or `onRepeat` answers false (nothing more to do). A press that repeated does not also
// click on release: the button's click handler asks SwallowClick() first.
//
//   auto* hold = button->GetNode()->GetComponent<eng::HoldRepeat>();
//   hold->onRepeat = [this] { return Upgrade(); };
//   button->onClick.Add([this, hold] { if (!hold->SwallowClick()) Upgrade(); });
//
// Template component "HoldRepeat": { "delay": 0.4, "interval": 0.25 }.
#include <functional>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

namespace eng {

class HoldRepeat : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  double delay = 0.4;
  double interval = 0.25;
  std::function<bool()> onRepeat;

  // True once when the press that just ended repeated; the click that follows it is then
  // not a tap.
  bool SwallowClick();
  bool Holding() const { return held_; }
  int Repeats() const { return repeats_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void Update() override;
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
  bool swallow_ = false;
  double heldFor_ = 0;
  int repeats_ = 0;  // in the current press
};

}  // namespace eng
