#pragma once
// The offline earnings window shown at start after time away: the amount, how long the
// player was away and whether the restaurant's offline limit was reached. "Get" pays it,
// "Double" pays twice after a rewarded video. Closed any other way it still pays the plain
// amount once, so what the restaurant earned is never lost.
//
// Template component "PanelOffline": the window properties; children by name (objsList):
// "Amount", "Away", and the buttons "Get", "Double".
#include <cstdint>

#include "framework/ui/UIWindowBase.h"

class PanelOffline : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelOffline";

  int64_t award = 0;      // coins of this absence
  int awayMinutes = 0;    // whole minutes away (before the limit)
  int limitMinutes = 0;   // the restaurant's offline limit
  bool paid = false;      // this absence's reward went out

  // Opens the window on the waiting reward of `num` coins, with the time away the controller
  // measured at this start and the current level's limit.
  static PanelOffline* Open(int64_t num);
  // Fills the open window.
  void ShowAward(int64_t num);
  bool LimitReached() const { return awayMinutes >= limitMinutes; }

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  void Btn_Get();
  void Btn_Double();

  // The away line: "{0} h {1} min" in the current language, with the limit when reached.
  static std::string AwayText(int awayMinutes, int limitMinutes);

 private:
  // The one place the offline reward is paid (`times` 1 or 2), once per absence.
  void PayAward(int times);
  int serial_ = 0;  // which absence the window shows (a late video answer checks it)
  bool adPending_ = false;
};
