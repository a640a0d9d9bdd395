/*
 * Counts workTime down in Work and goes idle at zero; a workTime set from outside brings an idle
 * washer back to Work.
 */
#include "sim/staff/Washer.h"

#include "engine/core/Time.h"

void Washer::Update() {
  BaseStaff::Update();
  if (state == State::Work) {
    workTime -= static_cast<float>(eng::Time::DeltaTime());
    if (workTime <= 0) SetState(State::Idle);
  } else if (state == State::Idle && workTime > 0) {
    SetState(State::Work);
  }
}

void Washer::OnStateChanged() {
  if (workOnObj) workOnObj->SetActive(state == State::Work);
}
