// The controller's calls into the restaurant's actors (staff, guests, rubbish, effects).
#include "sim/controller/ControllerCalls.h"

namespace ControllerCalls {

void InitStaff() {}
void InitGuests(int /*num*/) {}
void SetRubbishGuidePass(bool /*passed*/) {}
float OfflineEarningBonus() { return 0.0f; }

}  // namespace ControllerCalls
