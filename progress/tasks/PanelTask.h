#pragma once
// The current task: its text, progress "<color=#ff6200>n</color>/goal", reward, and the
// "Go" button that takes the player where the task is done or the "Get" button that pays it
// and moves the chain on. The same class is the window opened from the home screen's task
// button and the bar embedded in the home screen (template property "embedded": true).
//
// Children: "Quit" (window only), "Get", "Go", "Describe", "Rate", "Reward", "RewardIcon",
// "Check"; optional "Bar" (a filled image).
#include <string>

#include "framework/ui/UIWindowBase.h"
#include "progress/tasks/D_Task.h"

class PanelTask : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelTask";
  static constexpr double kRefreshSeconds = 0.5;

  bool embedded = false;

  // "<color=#ff6200>3</color>/10".
  static std::string RateText(int rate, int goal);
  // The bar's fill: rate over goal, within [0, 1]; a goal of 0 or less is full.
  static float Fill(int rate, int goal);
  // The text of the analytics parameter of a "Go" route; empty for a route without a report.
  static std::string RouteReport(TaskType type);

  void OnInit() override;
  void OnOpen() override;
  void ShowUpdate();
  void Btn_Get();
  void Btn_Go();

  // The home screen's bar, when it is there.
  static PanelTask* HomeBar();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Bounce();
  void Route(const TaskHindle& task);

  double sinceRefresh_ = 0.0;
  bool wired_ = false;
};
