#pragma once
// Cooks (shows the work object) while any table is cooking.
#include "sim/staff/BaseStaff.h"

class Chef : public BaseStaff {
 public:
  eng::Node* workOnObj = nullptr;

 protected:
  void Update() override;
  void OnStateChanged() override;
};
