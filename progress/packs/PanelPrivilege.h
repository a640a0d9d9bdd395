#pragma once
// The advertising privilege: one video gives 30 minutes without banners, with both boosts
// (coins and staff speed) started for 300 s. While it runs the window counts its time
// down; it ends exactly 30 minutes after it began, across restarts, and a clock set back
// ends it. Opened from the home screen's "Vip" badge (and a running boost badge).
//
// Before it is bought the time row offers its length ("Lasts 30 min"); while it runs it
// reads "Time left mm:ss", on a shorter card ("PanelRun" instead of "Panel") without the
// "watch" button.
//
// Template component "PanelPrivilege": the window properties, plus "adsTime", "tipLabel",
// "timeLabel" (Texts), "timeImage", "adsBtn" (nodes); buttons by name "Gain" and "close".
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

namespace eng {
class Text;
}  // namespace eng

class PanelPrivilege : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelPrivilege";
  static constexpr int kBoostSeconds = 300;
  static constexpr double kStep = 0.5;

  eng::Weak<eng::Text> adsTime;
  eng::Weak<eng::Text> tipLabel;
  eng::Weak<eng::Text> timeLabel;
  eng::NodeRef timeImage;
  eng::NodeRef adsBtn;

  // The privilege starts now (after its video): stored at once, both boosts, no banners,
  // the home screen's countdown and bottom bar, analytics.
  static void GainPrivilege();

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void Btn_Gain();
  // The countdown step (twice a second while the privilege runs).
  void Step();
  bool Counting() const { return static_cast<bool>(step_); }

 private:
  void ShowRunning();
  void ShowOff(const char* tipKey);
  void ShowCard(bool running);
  void StopCounting();
  eng::RoutineHandle step_{};
  bool adPending_ = false;
};
