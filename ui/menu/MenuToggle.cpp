/*
 * Passes a tab's switch-on to the open menu, with a click sound. It reacts only between
 * AddListener and RemoveListener.
 */
#include "ui/menu/MenuToggle.h"

#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "ui/menu/PanelMenu.h"

void MenuToggle::AddListener() {
  eng::Toggle* t = toggle.Get();
  // A non-zero `listener_` means already subscribed; a second subscription would list the dishes
  // twice per switch.
  if (!t || listener_) return;
  listener_ = t->onValueChanged.Add([this](bool isOn) { OnValueChanged(isOn); });
}

void MenuToggle::RemoveListener() {
  if (eng::Toggle* t = toggle.Get(); t && listener_) t->onValueChanged.Remove(listener_);
  listener_ = 0;
}

void MenuToggle::OnValueChanged(bool isOn) {
  // The tab being switched off reports as well and must not list its group.
  if (!isOn) return;
  if (PanelMenu* menu = UIManager::GetUI<PanelMenu>()) menu->ShowDishes(dishSystem);
  PlaySound::Play(0, "button", false, 1);
}
