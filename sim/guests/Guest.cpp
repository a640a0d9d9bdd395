#include "sim/guests/Guest.h"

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
