/*
 * Plays a fixed list of progress steps as a coroutine, then closes the window and calls the start
 * hook. OnOpen only empties the bar and fills in the version; nothing moves until StartLaunch is
 * called.
 */
#include "framework/panels/PanelLaunch.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/app/AppVersion.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"

std::function<void()>& PanelLaunch::RealyStartHook() {
  static std::function<void()> hook;
  return hook;
}

void PanelLaunch::OnOpen() {
  UIWindowBase::OnOpen();
  if (eng::Image* bar = slider.Get()) bar->SetFillAmount(0);
  if (eng::Text* version = GetText("version"))
    version->SetText(LanguageManager::GetTextOr("ui_set_version", "Version") + ": " + AppVersionName() + "(" +
                     bundleVersionCode + ")");
}

void PanelLaunch::StartLaunch() { StartRoutine(Launch()); }

eng::Routine PanelLaunch::Launch() {
  for (const Step& step : kSteps) {
    if (eng::Image* bar = slider.Get())
      eng::WidgetTweens::Fill(bar, step.fill, step.tween).SetEase(eng::Ease::Linear);
    // Each wait outlasts its tween, so the bar rests before the next step: the first fills to 0.30
    // in 0.6 s and holds for 0.4 s.
    co_await eng::Wait(step.wait);
  }
  UIManager::CloseUIWindowByDestory(this);  // freed at the end of this frame
  if (auto& hook = RealyStartHook()) hook();
}
