/*
 * Moves the chef between Work and Idle as tables start and stop cooking, leaving other states
 * alone, and keeps workOnObj active in Work only.
 */
#include "sim/staff/Chef.h"

#include "sim/guests/OrderMgr.h"
#include "sim/tables/Table.h"

void Chef::Update() {
  BaseStaff::Update();
  if (state != State::Work && state != State::Idle) return;
  const bool cooking = OrderMgr::Inst && OrderMgr::Inst->GetTable(Table::State::Cooking);
  if (state == State::Work && !cooking)
    SetState(State::Idle);
  else if (state == State::Idle && cooking)
    SetState(State::Work);
}

void Chef::OnStateChanged() {
  if (workOnObj) workOnObj->SetActive(state == State::Work);
}
