#pragma once
// The greeter at the door: bows every 10 s while idle.
#include "sim/staff/BaseStaff.h"

class YingBing : public BaseStaff {
 public:
  static constexpr float kBowEvery = 10.0f;
  float timer = 0;

 protected:
  void Update() override;
};
