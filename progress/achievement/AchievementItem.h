#pragma once
// One row of the challenge list: what to do, progress, time left, reward and score, and
// the button that applies: "Going" (to where progress is made), "OnGoing" (counts by
// itself), "Get" and "DoubleGet" (claim, or claim twice after a video) or the "Complete" mark.
#include <string>

#include "engine/core/Component.h"
#include "progress/achievement/AchievementHindle.h"

class PanelAchievement;

class AchievementItem : public eng::Component {
 public:
  // The time left in the seven-day event in days, hours and minutes with the current
  // language's units ("3d 4h 5m", "3天4小时5分"; none left: all zeros).
  static std::string TimeLeftText(double secondsLeft);
  // The bar's fill: current over goal within [0, 1]; a goal of 0 or less is full.
  static float Fill(int64_t current, int goal);

  void OnShow(AchievementHindle* row, PanelAchievement* window);
  // Claims the single reward.
  void Btn_Get();
  void Btn_DoubleGet();
  void Btn_Going();
  AchievementHindle* Row() const { return row_; }
  // Pays a reached, unclaimed row `times` over (coins or tickets and score) and marks it.
  static void ClaimRow(AchievementHindle* row, int times, PanelAchievement* window);

 protected:
  void Awake() override;

 private:
  void Claim(int times);
  eng::Node* Child(const char* name) const;

  AchievementHindle* row_ = nullptr;
  PanelAchievement* window_ = nullptr;
  bool adPending_ = false;
};
