#pragma once
// Washes the dishes of every cleared table for 10 s (a new table starts the 10 s again).
#include "sim/staff/BaseStaff.h"

class Washer : public BaseStaff {
 public:
  static constexpr float kWashSeconds = 10.0f;

  eng::Node* workOnObj = nullptr;
  float workTime = 0;

 protected:
  void Update() override;
  void OnStateChanged() override;
};
