#pragma once
// The coin shower: for ten seconds each tap on "Click" (at most one each 0.2 s) rains
// coins (level index + 1 of them; one tap in twenty a food ticket instead). When the time
// is up the god's gift of food tickets shows and is paid, and the window closes.
//
// Template component "PanelCaishen": the window properties; children by name: "Click"
// (the button), "tip", "m_Caishen" (the shower view, with "timeText" and an Animator with
// the trigger "saqian"), "m_Reward" (the reward view, with "Amount").
#include <cstdint>

#include "framework/ui/UIWindowBase.h"

class PanelCaishen : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelCaishen";
  static constexpr double kClickGap = 0.2;
  static constexpr float kTicketChance = 0.05f;

  int64_t coinsWon = 0;
  int64_t ticketsWon = 0;
  bool ended = false;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void ShowTime(int seconds);
  bool Btn_Click();
  // The shower's end: the god's tickets are paid and shown, the window closes 1.5 s later.
  void RemoveOnClickListener();
  // The god's food tickets for the shower just completed (the count already raised),
  // credited with their burst; also used when the window was closed before the end.
  static int PayGift();

 private:
  double lastClick_ = -1.0;
};
