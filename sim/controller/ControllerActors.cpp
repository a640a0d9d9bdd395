// The controller's calls into the restaurant's actors (staff, guests, rubbish).
#include "data/common/GameEnums.h"
#include "sim/controller/ControllerCalls.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rubbish/RubbishMgr.h"
#include "sim/staff/StaffMgr.h"

namespace ControllerCalls {

void InitStaff() {
  if (StaffMgr::Inst) StaffMgr::Inst->OnInit();
}

void InitGuests(int num) {
  if (OrderMgr::Inst) OrderMgr::Inst->InitGuest(num);
}

void SetRubbishGuidePass(bool passed) {
  if (RubbishMgr::Inst) RubbishMgr::Inst->isGuidePass = passed;
}

float OfflineEarningBonus() { return OrderMgr::GetFuncData(DecorationFunc::UpOfflineEarning); }

}  // namespace ControllerCalls
