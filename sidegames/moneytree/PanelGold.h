#pragma once
// The gold-bean gamble: a bean of level k is worth 2^k food tickets (2 .. 32). "Play" breeds
// it one level up with a chance of 30 %; a failed breeding drops it back to level 1 and ends
// the gamble for this opening. "Get" takes the bean's worth, "Close" leaves it.
//
// A gold-bean plot of the farm opens the window on its beans (Open(plot)), at the level they
// ripened with, in place of paying them at once: the level is kept with the plot, "Get"
// pays and clears the plot, "Close" leaves the beans on it for later.
//
// Template component "PanelGold": the window properties; children by name (objsList):
// "Layout" (the row of beans, a HorizontalLayoutGroup) holding "Gold1" (Image) with
// "Gold1Label", "Jiantou", "Gold2" with "Gold2Label"; "MoneyLabel", "TipLabel",
// "Success", "Fail"; buttons "Play" (its caption "Play/Label"), "Get", "Close".
#include <optional>

#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"

class Land;

class PanelGold : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelGold";
  static constexpr int kTopLevel = 5;
  static constexpr float kSuccessChance = 0.3f;

  int m_GoldLevel = 1;

  // Opens the window on a gold-bean plot (its level and its payment).
  static PanelGold* Open(Land* plot);
  // The worth of a bean of level k: 2^k food tickets.
  static int Worth(int level);

  void OnInit() override;
  void OnOpen() override;
  // Shows level k: the bean, "Lv.k", "X" + its worth, and the next bean with the gamble
  // below the top level.
  void ShowLevel(int k);
  // One breeding with the uniform draw u in [0, 1]: up a level when u ≤ 0.3.
  void Play(float u);
  void Btn_Play();
  void Btn_Get();
  void Btn_Close();

 private:
  void Relayout();
  eng::Weak<Land> plot_;
  bool fromPlot_ = false;
  std::optional<float> getX_;  // "Get"'s place beside "Play"
};
