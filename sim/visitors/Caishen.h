#pragma once
// The god of wealth: every other visit he tours the dining hall; a tap offers his coin
// shower for a rewarded video (10 s of tapping for coins), after which he leaves food
// tickets. The 50th completed shower makes him join the staff ("fwy_cs"), and he stops
// visiting.
//
// Template component "Caishen" on his figure in the hall (a Button; an Animator with the
// flags "walk" and "saqian"); he walks the hall grid. "tour": the grid cells he visits, in
// order, as [x, y, x, y, ...] (default along the aisles and out).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class Mover;
class PathPoint;

class Caishen : public eng::Component {
 public:
  static Caishen* Inst;
  static constexpr float disappearTime = 10.0f;
  static constexpr int kJoinAfter = 50;
  static constexpr const char* kStaffId = "fwy_cs";

  std::vector<int> tour;  // grid cells, two numbers each
  std::vector<PathPoint*> path;
  Mover* mover = nullptr;
  int pathIndex = 0;
  eng::Vec2 initPos{};
  float disappearTimer = -1.0f;
  bool hasClick = false;
  int lastTime = 0;
  bool isOpenAd = false;

  // Food tickets for the shower after `n` completed ones at level number `L`.
  static int Reward(int n, int L);
  // The reward of the next shower, as the prompt and the home screen show it.
  static int NextReward();

  void OnCruise();
  bool IsShow() const;
  void Btn_Click();
  // The prompt's answer: true = the video was watched.
  void OnAdAnswer(bool watched);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void WalkOn();
  void Disappear();
  void SetWalking(bool on);
  bool bound_ = false;
};
