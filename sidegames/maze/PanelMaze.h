#pragma once
// The maze ball's window, the heart of its scene: the buy panel (1 or 2 balls at 10,000
// coins), the maze while playing, the one-time revive offer (one ball for a video), the
// finish overlay and the result with its gauge, its band and the video that raises it to
// the next band.
//
// Template component "PanelMaze": the window properties; children by name as for every
// side game's window (SideGamePanel), and "PanelSuccess" (the finish overlay, a button).
// The band limits follow the maze's stars.
#include "sidegames/maze/MazeRules.h"
#include "sidegames/scenes/SideGamePanel.h"

class Ball;

class PanelMaze : public SideGamePanel {
 public:
  static constexpr const char* ClassName = "PanelMaze";

  PanelMaze();

  MazeRules::Bands bands;
  Ball* ball = nullptr;

  void OnInit() override;

  void Btn_Success();
  void OnBallsOut(bool revived) { OnRoundOut(revived); }
  void OpenPanelResult(int finalScore, bool isSuccess);

 protected:
  void Start() override;

  int ClampNum(int num) const override { return MazeRules::ClampNum(num); }
  int64_t Cost(int num) const override { return MazeRules::Cost(num); }
  void ResetGame() override;
  void Play(int num, bool revive) override;
  int GameScore() const override;
  void ShowResult(int finalScore) override { OpenPanelResult(finalScore, false); }
  // A level is a band; a score of 0 pays nothing in any band.
  Reward RewardOf(int level) const override;
  int ResultLevel() const override { return bands.Band(score); }
  bool CanUpgrade() const override { return bands.CanUpgrade(score); }
  Step UpgradeStep() const override;
  // The balls not yet rolled: the one on the maze counts once it has moved.
  int UnusedBought() const override;

 private:
  float target_ = 0.0f;
};
