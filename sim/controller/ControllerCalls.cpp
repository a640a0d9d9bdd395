#include "sim/controller/ControllerCalls.h"

#include "data/common/GameEnums.h"
#include "engine/base/Log.h"
#include "sim/rooms/RoomMgr.h"

namespace ControllerCalls {

void InitSceneMgr(eng::Node* /*controllerNode*/) {}
bool OpenLaunch() { return false; }
void StartLaunch(std::function<void()> onDone) {
  if (onDone) onDone();
}
void InitSound(eng::Node* /*soundRoot*/) {}
void PlayBGM(const std::string& /*name*/) {}

void InitRooms() {
  if (RoomMgr::Inst) RoomMgr::Inst->OnInit();
}

void InitStaff() {}

void OpenFirstRoom() {
  if (!RoomMgr::Inst) return;
  RoomMgr::Inst->OpenRoom(Room::HouseIn);
  RoomMgr::Inst->AddAllUpgradeEvent();
}

void InitGuests(int /*num*/) {}
void SetRubbishGuidePass(bool /*passed*/) {}
float OfflineEarningBonus() { return 0.0f; }
void OpenLoading() {}
void CloseLoading() {}
void CloseLoadingLater(double /*realSeconds*/) {}
void ShowTips(const std::string& text) { eng::Log::Info("tip: " + text); }

}  // namespace ControllerCalls
