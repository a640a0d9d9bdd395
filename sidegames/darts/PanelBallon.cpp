/*
 * Fits the darts game into the side-game flow of SideGamePanel, passing its calls on to DartMgr
 * and its score questions to DartRules. Start links the manager back to this panel before the base
 * class starts, so the manager can report when the darts run out.
 */
#include "sidegames/darts/PanelBallon.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "sidegames/darts/DartMgr.h"

PanelBallon::PanelBallon()
    : SideGamePanel({DartRules::kMinDarts, DartRules::kReviveDarts, Custom_Event::Dart_Play, "飞镖数量",
                     Custom_Event::Dart_Ad_Add, Custom_Event::Dart_Resulet, Custom_Event::Dart_Resulet_Ad}) {}

void PanelBallon::Start() {
  if (!dartMgr) dartMgr = GetNode()->GetComponent<DartMgr>();
  if (dartMgr) dartMgr->panel = this;
  SideGamePanel::Start();
}

void PanelBallon::ResetGame() {
  if (dartMgr) dartMgr->StartGame();
}

void PanelBallon::Play(int num, bool revive) {
  if (dartMgr) dartMgr->OnPlay(num, revive);
}

int PanelBallon::GameScore() const { return dartMgr ? dartMgr->Score() : score; }

void PanelBallon::OpenPanelResult(int finalScore) {
  const float target = DartRules::Rate(finalScore, sliderBorder);
  OpenResultPanel(finalScore, target < 1.0f, finalScore);
  FillGauge(target, score == 0 ? 0.0 : 1.0);
}

SideGamePanel::Reward PanelBallon::RewardOf(int level) const {
  const DartRules::Reward r = DartRules::Tier(level);
  return {r.currency, r.amount};
}

int PanelBallon::UnusedBought() const {
  // Darts left over from a revive are not counted as bought.
  if (!dartMgr || dartMgr->hasRevive) return 0;
  return std::max(dartMgr->DartNum(), 0);
}

SideGamePanel::Step PanelBallon::UpgradeStep() const {
  // Both values aim at the next ten: a score of 23 gives 30 and, with the default borders, gauge
  // position 0.6.
  return {DartRules::UpgradeScore(score), DartRules::Rate(score / 10 * 10 + 10, sliderBorder)};
}
