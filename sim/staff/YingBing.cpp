/*
 * Counts idle time and starts a bow at kBowEvery; the callback returns to Idle only from Working,
 * so a state set meanwhile is not overwritten.
 */
#include "sim/staff/YingBing.h"

#include "engine/core/Time.h"
#include "sim/controller/ScriptMain.h"

void YingBing::Update() {
  BaseStaff::Update();
  if (!ScriptMain::isUpdate || state != State::Idle) return;
  timer += static_cast<float>(eng::Time::DeltaTime());
  if (timer < kBowEvery) return;
  timer = 0;
  SetState(
      State::Working, "work",
      [self = eng::Weak<YingBing>(this)] {
        if (YingBing* me = self.Get(); me && me->state == State::Working) me->SetState(State::Idle);
      },
      0.0f);
}
