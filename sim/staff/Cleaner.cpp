/*
 * Walks the cleaner to a piece of rubbish, works there for the time in the staff row, then cleans
 * the piece and calls OnWork again, going idle when none is left.
 */
#include "sim/staff/Cleaner.h"

#include "data/models/StaffHindle.h"
#include "sim/guests/Mover.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"

void Cleaner::OnWork() {
  if (state == State::Moyu) return;
  if (IsMoyu()) {
    BackInit(State::Moyu);
    return;
  }
  Rubbish* piece = RubbishMgr::Inst ? RubbishMgr::Inst->GetRubbish() : nullptr;
  if (!piece) {
    if (state != State::Idle) BackInit(State::Idle);
    return;
  }
  SetState(State::Walk);
  piece->OnSelect();
  mover->MoveToPoint(piece->GetPathPoint(), [self = eng::Weak<Cleaner>(this), piece] {
    // The cleaner can be destroyed during the walk, so the weak handle is checked first.
    Cleaner* me = self.Get();
    if (!me) return;
    me->SetState(
        State::Working, "work",
        [self, piece] {
          if (Cleaner* c = self.Get()) {
            piece->OnClean();
            c->OnWork();
          }
        },
        me->data ? me->data->Work() : 0.0f);
  });
}
