#pragma once
// A button: click handlers, an interactable switch, an optional press-scale effect and an
// optional click sound (played through a hook the sound system fills).
#include <functional>
#include <string>

#include "engine/core/Vec3.h"
#include "engine/input/PointerHandlers.h"
#include "engine/interact/HandlerList.h"
#include "engine/interact/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  HandlerList<> onClick;
  // Scale while held, relative to the scale at the press (1 = no effect).
  float pressScale = 1.0f;
  // Sound name played on a click; empty = none.
  std::string clickSound;

  // Runs the click as a tap would (handlers and sound), when interactable.
  void Click();
  bool Pressed() const { return pressed_; }

  // Plays a sound by name; process-wide, filled by the sound system.
  using SoundHook = std::function<void(const std::string&)>;
  static void SetSoundHook(SoundHook hook);
  static void ResetSoundHook() { SetSoundHook(nullptr); }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  void Release();
  bool pressed_ = false;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace eng
