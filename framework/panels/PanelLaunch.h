#pragma once
// The launch screen: title art, a progress bar and the version line. StartLaunch runs the
// timed bar (it waits for no loading) and, after 5.81 s, closes the window by destroying it
// and hands over to the game controller through the start hook.
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

namespace eng {
class Image;
}

class PanelLaunch : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelLaunch";
  // The build number after the version ("Version: 0.1.0(0)").
  static constexpr const char* bundleVersionCode = "0";

  eng::Weak<eng::Image> slider;  // filled 0..1

  void OnOpen() override;
  void StartLaunch();
  // What runs when the bar is done: the controller's RealyStart. Empty: nothing.
  static std::function<void()>& RealyStartHook();

  struct Step {
    float fill;
    double tween;
    double wait;
  };
  static constexpr Step kSteps[] = {
      {0.30f, 0.6, 1.0}, {0.45f, 0.6, 1.0}, {0.60f, 0.6, 1.5}, {0.70f, 0.6, 1.8}, {0.95f, 0.21, 0.51}};

 private:
  eng::Routine Launch();
};
