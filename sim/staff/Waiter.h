#pragma once
// Clears dirty tables first, then serves cooked meals from the pass, then takes orders.
#include "sim/staff/BaseStaff.h"

class Waiter : public BaseStaff {
 public:
  void OnWork() override;

 private:
  void Serve(Table* table);
};
