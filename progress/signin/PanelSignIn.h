#pragma once
// The daily sign-in: a strip of seven days; today's cell is taken once a calendar day and
// pays at once (coins, food tickets, an outfit or a staff member); after seven signed days
// the next day begins a new strip, with the next week's rewards. A won outfit or member is
// shown over the strip (PanelSignInGet) until tapped.
//
// Template component "PanelSignIn": the window properties; children by name (objsList):
// "Cells" (seven SignInItem cells "SignInItem0".."SignInItem6") and "Quit".
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "framework/ui/UIWindowBase.h"
#include "progress/signin/SignInReward.h"

class SignInItem;

class PanelSignIn : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelSignIn";

  std::vector<SignInItem*> items;  // the seven cells, in order
  SignInPaid lastPaid;             // what the last claim paid (read by tests)

  void OnInit() override;
  void OnOpen() override;

  // Refreshes the sign-in state and fills the seven cells.
  void ShowStrip();
  // A cell's tap: takes today's sign-in when `item` is today's cell.
  void OnItem(SignInItem& item);
  // Shows a won outfit or member: its picture at native size over the strip.
  void OnGet(const std::string& spriteName, const std::string& name);
  void Btn_Quit();

 protected:
  void Update() override;

 private:
  eng::DateTime shownDay_;  // the day the strip was filled on (refilled after midnight)
  double recheck_ = 0;
};
