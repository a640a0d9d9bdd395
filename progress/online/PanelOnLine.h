#pragma once
// The online gift window: the current gift's amount, a countdown until it is ready, and
// once ready "Get" (take it) or "Double" (pull the slot's lever: the reel picks a
// multiplier from 2 to 10 and, after a rewarded video, the gift is paid that many times,
// counted up on screen). Taking a gift starts the next one's countdown and closes.
//
// A failed or refused video pays nothing and stops the draw for good (its timed steps
// too): the gift stays ready and "Get" pays it plainly.
//
// Template component "PanelOnLine": the window properties; children by name (objsList):
// "Get", "Double", "Quit", "tiger" (the slot, with its ScollToDraw reel "Reel"),
// "hindle" (the lever), "mask" (blocks touches while the prize is shown), "AmountBlock"
// with "Amount", "Time" (the countdown), "tempMul" (the multiplier that flies out), and the
// cards "Panel" (the ready gift's) and "PanelWait" (the shorter one while it ripens).
#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class OnlineAward;
class ScollToDraw;

class PanelOnLine : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelOnLine";

  // What the window is doing, for the buttons and the tests.
  enum class Phase { Idle = 0, Pulling = 1, Video = 2, Prize = 3 };
  Phase phase = Phase::Idle;
  int64_t paid = 0;  // what the last take paid (0 before)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // The gift is ready to take.
  bool IsReady() const;
  // Ready or not: the slot and lever or the countdown, and where the amount stands.
  void UpdateState();

  void Btn_Get();
  void Btn_Double();
  void Btn_Quit();
  // The reel stopped on the drawn multiplier (after the video): the prize is shown, counted
  // up and paid.
  void OnTigerEnd(int mul);
  ScollToDraw* Reel() const;

 protected:
  void Update() override;

 private:
  // Fills the window with the current gift (amount, reel at rest, ready or counting down).
  void ShowGift();
  // Pays the current gift `mul` times (once per gift), schedules the next one and closes.
  void TakeAward(int mul);
  eng::Routine PullLever();
  eng::Routine ResumeReel(bool drawing);
  eng::Routine ShowPrize(int mul);
  void SetDoublePulse(bool on);
  int giftIndex_ = -1;  // the gift this opening shows
  bool readyShown_ = false;
  eng::RoutineHandle pull_{};
  eng::RoutineHandle resume_{};
  int serial_ = 0;  // which Double press a late video answer belongs to
};
