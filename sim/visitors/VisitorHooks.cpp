/*
 * Keeps one shared set of hooks, built on first use and emptied in place.
 */
#include "sim/visitors/VisitorHooks.h"

VisitorHooks& VisitorHooks::Inst() {
  static VisitorHooks hooks;
  return hooks;
}

void VisitorHooks::ResetForTests() { Inst() = VisitorHooks{}; }
