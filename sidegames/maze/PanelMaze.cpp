/*
 * Fits the maze into the shared side-game window by answering its hooks from the ball and the
 * score bands. Start sizes the bands by the ball's stars, so the ball must have them by then. A
 * result passes through OpenPanelResult, which fills the gauge at once or, after a success, leaves
 * that to the click on the overlay.
 */
#include "sidegames/maze/PanelMaze.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "sidegames/maze/Ball.h"

PanelMaze::PanelMaze()
    : SideGamePanel({MazeRules::kMinBalls, 1, Custom_Event::Maze_Play, "门票数量", Custom_Event::Maze_Ad_Add,
                     Custom_Event::Maze_Resulet, Custom_Event::Maze_Resulet_Ad}) {}

void PanelMaze::OnInit() {
  SideGamePanel::OnInit();
  AddOnClickListener("PanelSuccess", [this] { Btn_Success(); });
}

void PanelMaze::Start() {
  if (ball) ball->panel = this;
  // The bands are set before the base Start, so hooks called from there find their limits. Without
  // a ball the count is 10, the layout's 7 route stars plus 3 branch stars.
  bands = MazeRules::BandsFor(ball ? static_cast<int>(ball->mazeStars.size()) : 10);
  SideGamePanel::Start();
}

void PanelMaze::ResetGame() {
  if (ball) ball->ResetGame();
}

void PanelMaze::Play(int num, bool revive) {
  if (ball) ball->OnPlay(num, revive);
}

int PanelMaze::GameScore() const { return ball ? ball->Score() : score; }

void PanelMaze::OpenPanelResult(int finalScore, bool isSuccess) {
  // Kept in a member because on a success the gauge fills only later, in Btn_Success.
  target_ = bands.Rate(finalScore);
  // A score of 0 pays nothing even one band up: no video is offered for it.
  OpenResultPanel(finalScore, bands.CanUpgrade(finalScore), bands.Band(finalScore));
  if (eng::Node* success = GetObject("PanelSuccess")) success->SetActive(isSuccess);
  if (!isSuccess) FillGauge(target_, score == 0 ? 0.0 : 1.0);
}

void PanelMaze::Btn_Success() {
  if (eng::Node* success = GetObject("PanelSuccess")) success->SetActive(false);
  FillGauge(target_, 1.0);
}

SideGamePanel::Reward PanelMaze::RewardOf(int level) const {
  const MazeRules::Reward r = MazeRules::Bands::Pay(level, score);
  return {r.currency, r.amount};
}

int PanelMaze::UnusedBought() const {
  if (!ball || ball->hasRevive) return 0;
  // With two balls bought and the first one rolled, one is left unused. Once the ball has its
  // revive, the count above is 0 whatever remains.
  return std::max(ball->BallNum() - (ball->Rolled() ? 1 : 0), 0);
}

SideGamePanel::Step PanelMaze::UpgradeStep() const {
  // With ten stars a score of 100 is in band 1, so the step leads to band 2 and to the gauge
  // position of its limit 160, which is 0.4.
  return {bands.Band(score) + 1, bands.Rate(bands.NextLimit(score))};
}
