#pragma once
// Sweeps the rubbish lying in the dining hall.
#include "sim/staff/BaseStaff.h"

class Cleaner : public BaseStaff {
 public:
  void OnWork() override;
};
