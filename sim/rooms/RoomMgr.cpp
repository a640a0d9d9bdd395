/*
 * Keeps the rooms in an array indexed by Room value and moves the player between them. Awake fills
 * the array and sets the rooms up, so it has to run before OnInit or OpenRoom can reach a room
 * found in the tree. OpenRoom closes the current room, opens the next one and then tells the
 * listeners. An empty slot is skipped by each loop and call.
 */
#include "sim/rooms/RoomMgr.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rooms/RoomActors.h"

RoomMgr* RoomMgr::Inst = nullptr;

void RoomHooks::ShowLocalizedTip(const std::string& key) { Tips::ShowTips(LanguageManager::GetText(key)); }

RoomHooks& RoomMgr::Hooks() {
  // Made on the first call, so a layer can fill in its entries before a RoomMgr exists, and they
  // outlast a destroyed one.
  static RoomHooks hooks;
  return hooks;
}

void RoomMgr::ResetForTests() {
  Inst = nullptr;
  Hooks() = RoomHooks{};
}

void RoomMgr::Awake() {
  Inst = this;
  bool any = false;
  for (BaseRoom* r : rooms) any = any || r;
  // One preset slot is enough to turn the search off. If two found rooms share a value, the first
  // keeps the slot.
  if (!any) {
    std::vector<BaseRoom*> found;
    GetNode()->GetComponentsInChildren<BaseRoom>(found, true);
    for (BaseRoom* r : found) {
      const int i = static_cast<int>(r->room);
      if (i >= 0 && i < 4 && !rooms[i]) rooms[i] = r;
    }
  }
  // Every room lives (and simulates) from the start; only their groups hide them.
  for (BaseRoom* r : rooms)
    if (r) {
      r->GetNode()->SetActive(true);
      r->EnsureSetUp();
    }
  // A start opens on the dining hall when the launch bar ends: its art is made meanwhile, so
  // that frame does not stall.
  if (BaseRoom* hall = GetRoom(Room::HouseIn); hall && hall->canvasGroup)
    hall->canvasGroup->SetPrepareWhileHidden(true);
}

void RoomMgr::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void RoomMgr::OnInit() {
  for (BaseRoom* r : rooms)
    if (r) r->OnInit();
}

BaseRoom* RoomMgr::GetRoom(Room room) const {
  const int i = static_cast<int>(room);
  return i >= 0 && i < 4 ? rooms[i] : nullptr;
}

void RoomMgr::OpenRoom(Room room) {
  if (room == curRoom) return;
  if (BaseRoom* cur = GetRoom(curRoom)) cur->OnClose();
  // Set before OnOpen and the event, so that code they run already gets the new room from CurRoom.
  curRoom = room;
  if (BaseRoom* next = GetRoom(curRoom)) next->OnOpen(0.7f);
  m_RoomChange.Invoke(curRoom);
}

void RoomMgr::SetScrollState(bool isOn) {
  for (BaseRoom* r : rooms)
    if (r && r->scrollRect) r->scrollRect->SetEnabled(isOn);
}

void RoomMgr::SetCurRoomPos(float x, float time) {
  if (BaseRoom* r = CurRoom()) r->SetPos(x, time);
}

void RoomMgr::AddAllUpgradeEvent() {
  if (GetScene()) RoomActors::AddAllUpgradeEvents(*GetScene());
}
