/*
 * Picks the waiter's next job by table state and runs the steps of serving a meal. Serve chains
 * three callbacks: reach the pass, carry the meal to the table, then hand it over after the work
 * time and ask OnWork for the next job. Each callback checks a weak handle first, since the waiter
 * may be gone by then.
 */
#include "sim/staff/Waiter.h"

#include "data/models/StaffHindle.h"
#include "sim/guests/Mover.h"
#include "sim/guests/OrderMgr.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/tables/Table.h"

void Waiter::OnWork() {
  if (state == State::Moyu) return;
  if (IsMoyu()) {
    BackInit(State::Moyu);
    return;
  }
  OrderMgr* orders = OrderMgr::Inst;
  Table* table = nullptr;
  if (orders && (table = orders->GetTable(Table::State::Clean))) {
    table->Claim(this);
    WorkAtTable(table, "work2", [](Table* t) { t->Btn_Clean(); });
  } else if (orders && (table = orders->GetTable(Table::State::MealFood))) {
    table->Claim(this);
    Serve(table);
  } else if (orders && (table = orders->GetOrderTable())) {
    table->Claim(this);
    WorkAtTable(table, "", [](Table* t) { t->Order(true); });
  } else if (state != State::Idle) {
    BackInit(State::Idle);
  }
}

void Waiter::Serve(Table* table) {
  SetState(State::Walk);
  PathPoint* pass = PathHouseMgr::Inst ? PathHouseMgr::Inst->takePoint : nullptr;
  mover->MoveToPoint(pass, [self = eng::Weak<Waiter>(this), table] {
    Waiter* me = self.Get();
    if (!me) return;
    me->SetState(State::Work, "work1");  // carrying the meal
    me->mover->MoveToServicePoint(table, [self, table] {
      Waiter* again = self.Get();
      if (!again) return;
      again->mover->SetFace(table->FaceLeft());
      // The work time comes from the staff row; a waiter bound to no row gets 0.
      again->SetState(
          State::Working, "",
          [self, table] {
            if (Waiter* w = self.Get()) {
              if (table->Worker() == w) table->MealFood();  // unless the player served it
              w->OnWork();
            }
          },
          again->data ? again->data->Work() : 0.0f);
    });
  });
}
