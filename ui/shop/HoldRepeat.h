#pragma once
// Press-and-hold on a button repeats its action: after `delay` seconds held, the action
// runs every `interval` seconds (unscaled time) until the finger lifts or leaves. The
// action is the one the button's tap runs; a hold that repeated swallows the click of its
// release, so a hold never buys one more than it showed.
//
//   auto* hold = node->AddComponent<HoldRepeat>();
//   hold->action = [this] { Btn_Upgrade(); };
//   button->onClick.Add([hold] { hold->Tap(); });
//
// Template component "HoldRepeat": { "delay": 0.45, "interval": 0.12 }.
#include <functional>

#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"

class HoldRepeat : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
 public:
  float delay = 0.45f;
  float interval = 0.12f;
  // Runs on a tap and on every repeat; answers false when it should stop (nothing more to buy).
  std::function<bool()> action;

  // The button's click: runs the action unless this press already repeated it.
  void Tap();
  bool Holding() const { return held_; }
  int Repeats() const { return repeats_; }

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool held_ = false;
  bool swallowClick_ = false;
  int repeats_ = 0;
  double heldFor_ = 0;
  double nextAt_ = 0;
};
