#pragma once
// The seven-day challenge: three tabs of achievements, the challenge score, the countdown to
// the next half-hourly ranking, and the popups of the ranking (rules, the notice that a
// ranking was held, and its result with the prize).
//
// Children: "Quit", "Rule", "Sure", "See", "Reward"; toggles "operate", "promote",
// "incentive" (each with a "Red" dot); "List" (LoopScrollRect of "AchievementItem" cells);
// "ScoreText", "LastRank", "Time0".."Time2"; popup "bg" with "selection" (rules, "RuleRank"),
// "awarding1" (notice) and "awarding2" ("EntryNum", "Rank", "Prize", "PrizeIcon",
// "Evaluate", "Effects").
#include <vector>

#include "engine/core/Routine.h"
#include "framework/ui/UIWindowBase.h"
#include "progress/achievement/D_Achievement.h"

class AchievementHindle;

class PanelAchievement : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelAchievement";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  // Rebuilds the list of a tab; with `isOpen` also shows the ranking notice.
  void ShowAchievement(AType tab, bool isOpen = false);
  void RefreshCountdown();
  AType CurrentTab() const { return tab_; }
  const std::vector<AchievementHindle*>& Rows() const { return rows_; }

  void Btn_See();
  void Btn_Reward();
  void Btn_Rule();
  void Btn_Sure();

  // Opens the window with the ranking notice (the home screen's marquee calls it).
  static PanelAchievement* OpenWithNotice();

 private:
  void ShowPopup(const char* panel);
  void RefreshHeader();

  AType tab_ = AType::operate;
  std::vector<AchievementHindle*> rows_;
  eng::RoutineHandle countdown_{};
  bool wired_ = false;
};
