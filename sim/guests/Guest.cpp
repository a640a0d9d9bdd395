/*
 * Switches a guest figure's animation flag and slides the figure onto its seat. SetState lowers
 * the flag kept in curIndex before raising the next, and remembers the seat's number for later
 * sitting and eating flags. GlideToSeat only records where the slide starts and how long it takes;
 * Update then moves the figure frame by frame.
 */
#include "sim/guests/Guest.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/interact/Animator.h"
#include "sim/guests/FigureLook.h"
#include "sim/guests/Mover.h"

void Guest::EnsureSetUp() {
  rect = GetNode();
  if (!animator) animator = GetNode()->GetComponentInChildren<eng::Animator>(true);
  if (!mover) mover = GetComponent<Mover>();
  if (!mover) mover = AddComponent<Mover>();
}

void Guest::SetState(State s, const std::string& seat) {
  if (animator && !curIndex.empty()) animator->SetBool(curIndex, false);
  std::string flag;
  if (seat.empty()) {
    switch (s) {
      case State::OutWalk:
      case State::Walk:
      case State::GoOut:
        flag = "walk";
        break;
      case State::Sit:
        flag = "idle" + indexNum;
        break;
      case State::Eating:
        flag = "eat" + indexNum;
        break;
      case State::Wait:
        break;
    }
  } else {
    flag = seat;
    // A seat named "sit3" leaves "3" here, so a later Eating without a seat raises "eat3".
    indexNum = seat.substr(seat.size() - 1);
  }
  if (mover && (s == State::Walk || s == State::GoOut)) mover->DrawAbove();
  FigureLook::SetSeated(GetNode(), s == State::Sit || s == State::Eating);
  if (animator && !flag.empty()) {
    FigureLook::EnsureClip(*animator, flag);
    animator->SetBool(flag, true);
  }
  state = s;
  curIndex = flag;
}

float Guest::GlideToSeat(eng::Node* seat) {
  glideSeat_ = seat;
  glideFrom_ = GetNode()->LocalPosition();
  glideTime_ = 0;
  const eng::Vec2 from = GetNode()->WorldPosition().XY(), to = seat->WorldPosition().XY();
  // The floor of 0.15 seconds also keeps Update from dividing by zero when the figure already
  // stands on the seat.
  glideDuration_ = std::max(0.15f, eng::Vec2::Distance(from, to) / kSeatSlideSpeed);
  return glideDuration_;
}

void Guest::Update() {
  if (!glideSeat_) return;
  if (GetNode()->Parent() != glideSeat_) {
    glideSeat_ = nullptr;
    return;
  }
  glideTime_ += static_cast<float>(eng::Time::DeltaTime());
  const float t = std::min(1.0f, glideTime_ / glideDuration_);
  // Local zero is the seat's origin, so the start offset shrinks to nothing: at t = 0.5, left is 1
  // - 0.25 * 2 = 0.5.
  const float left = 1.0f - t * t * (3.0f - 2.0f * t);  // eases in and out of the slide
  GetNode()->SetLocalPosition({glideFrom_.x * left, glideFrom_.y * left, 0});
  if (t >= 1.0f) glideSeat_ = nullptr;
}
