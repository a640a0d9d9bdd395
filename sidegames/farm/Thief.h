#pragma once
// The thief of the backyard: every 240 s while some plot holds a crop he comes in, prowls
// between his patrol points, and after 20 s slips onto a plot and steals its crop, unless
// the player taps him first and he runs off. Gold beans are safe from him.
//
// Made on the backyard's "Thief" node by the farm (a figure with a Button and an Animator
// with the flags "run" and "steal"); his walk is the strip's "ThiefPath/Point1".. nodes, his
// way in and out "ThiefSpawn", the tap hint the child "Finger".
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

class Farm;
class Land;

class Thief : public eng::Component {
 public:
  enum class State { Going = 0, Stealing = 1, Runing = 2 };
  static constexpr double showTime = 20.0;

  std::vector<eng::Vec2> path;  // patrol points, in the strip's space
  eng::Vec2 spawnPoint{};
  float speed = 225.0f;
  int pathPoint = 0;
  eng::Vec2 target{};
  eng::Node* finger = nullptr;
  double showTimer = 0.0;
  State state = State::Going;
  eng::Vec2 lastPos{};
  Farm* farm = nullptr;

  void Bind(Farm* owner);
  void OnShow();
  void Btn_Click();
  bool IsShow() const;
  bool IsCouldRun() const { return IsShow() && state == State::Going; }

 protected:
  void FixedUpdate() override;

 private:
  void SetTarget(eng::Vec2 t);
  void Steal();
  void RunAway(bool running);
  void HomeButton(bool show);
  // What was planted on the plot he picked, to check it again when he reaches it.
  Land* victim_ = nullptr;
  int victimSeed_ = -1;
  std::string victimRipe_;
  bool bound_ = false;
};
