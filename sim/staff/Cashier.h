#pragma once
// Collects the bills of the tables whose guests have eaten.
#include "sim/staff/BaseStaff.h"

class Cashier : public BaseStaff {
 public:
  void OnWork() override;
};
