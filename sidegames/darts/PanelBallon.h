#pragma once
// The balloon darts' window, the heart of its scene: the buy panel (5 to 25 darts at 500
// coins), the board while playing, the one-time revive offer (5 darts for a video) and the
// result with its gauge, its tier and the video that raises it to the next tier.
//
// Template component "PanelBallon": the window properties, "sliderBorder": [6 gauge
// positions for 0, 10, …, 50]; children by name as for every side game's window
// (SideGamePanel).
#include "sidegames/darts/DartRules.h"
#include "sidegames/scenes/SideGamePanel.h"

class DartMgr;

class PanelBallon : public SideGamePanel {
 public:
  static constexpr const char* ClassName = "PanelBallon";

  PanelBallon();

  DartRules::SliderBorder sliderBorder = DartRules::kSliderBorder;
  DartMgr* dartMgr = nullptr;

  // The darts are out: the result when the revive was used, else the revive offer.
  void OnDartsOut(bool revived) { OnRoundOut(revived); }
  void OpenPanelResult(int finalScore);

 protected:
  void Start() override;

  int ClampNum(int num) const override { return DartRules::ClampNum(num); }
  int64_t Cost(int num) const override { return DartRules::Cost(num); }
  void ResetGame() override;
  void Play(int num, bool revive) override;
  int GameScore() const override;
  void ShowResult(int finalScore) override { OpenPanelResult(finalScore); }
  // A level is the score itself; every score pays.
  Reward RewardOf(int level) const override;
  int ResultLevel() const override { return score; }
  // The button is hidden from the top tier on; the video itself is always offered.
  bool CanUpgrade() const override { return true; }
  Step UpgradeStep() const override;
  // The darts not yet thrown; the one being aimed counts as thrown.
  int UnusedBought() const override;
};
