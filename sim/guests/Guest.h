#pragma once
// One guest figure: its guest row, its place in the group, and the animation flag of what
// it is doing (walking, sitting at seat n, eating at seat n).
//
// Template component "Guest": { "animator": "<node with the Animator; default this node
//   or the first below it>" }. The figure also carries a Mover (added when missing).
#include <string>

#include "data/tables/GuestData.h"
#include "engine/core/Component.h"
#include "engine/core/Vec3.h"

namespace eng {
class Animator;
}
class Mover;

class Guest : public eng::Component {
 public:
  enum class State { OutWalk = 0, Wait = 1, Walk = 2, Sit = 3, Eating = 4, GoOut = 5 };

  eng::Animator* animator = nullptr;
  eng::Node* rect = nullptr;
  GuestData data;
  State state = State::OutWalk;
  std::string curIndex;
  std::string indexNum;
  Mover* mover = nullptr;
  int index = 0;
  eng::Vec3 sitPos;

  // Switches the animation: with `index` (a seat's name) that flag, and its last character
  // becomes the seat number; without it the state's own flag.
  void SetState(State s, const std::string& index);

  // Finds the animator and the walker (idempotent; figures made in code call it at once).
  void EnsureSetUp();

  // Just made a child of `seat` where it stood: slides to the seat's origin at about
  // kSeatSlideSpeed world units a second instead of jumping there (stops if it leaves the
  // seat first). Returns the slide's seconds.
  float GlideToSeat(eng::Node* seat);
  static constexpr float kSeatSlideSpeed = 320.0f;

 protected:
  void Awake() override { EnsureSetUp(); }
  void Update() override;

 private:
  eng::Node* glideSeat_ = nullptr;
  eng::Vec3 glideFrom_;
  float glideTime_ = 0;
  float glideDuration_ = 0;
};
