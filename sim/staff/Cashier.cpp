/*
 * Sends the cashier to bill a table in the Account state, or back to idle when there is none; in
 * Moyu no table is looked up.
 */
#include "sim/staff/Cashier.h"

#include "sim/guests/OrderMgr.h"
#include "sim/tables/Table.h"

void Cashier::OnWork() {
  if (state == State::Moyu) return;
  if (IsMoyu()) {
    BackInit(State::Moyu);
    return;
  }
  Table* table = OrderMgr::Inst ? OrderMgr::Inst->GetTable(Table::State::Account) : nullptr;
  if (table) {
    table->Claim(this);
    WorkAtTable(table, "work", [](Table* t) { t->Account(false); });
  } else if (state != State::Idle) {
    BackInit(State::Idle);
  }
}
