#pragma once
// Switches between the four rooms; exactly one is visible at a time.
//
// Template component "RoomMgr": {} — the rooms are the BaseRoom components under its
// node (any order; each is indexed by its own `room`).
#include <array>

#include "data/common/GameEnums.h"
#include "data/profile/CallbackList.h"
#include "engine/core/Component.h"
#include "sim/rooms/RoomHooks.h"

class BaseRoom;

class RoomMgr : public eng::Component {
 public:
  static RoomMgr* Inst;
  // Calls into the farm, side games, home screen and tips; see RoomHooks.h.
  static RoomHooks& Hooks();
  // Clears Inst and the hooks (tests).
  static void ResetForTests();

  // Indexed by Room value (0–3).
  std::array<BaseRoom*, 4> rooms{};
  Room curRoom = Room::None;
  // Raised after every switch.
  CallbackList<Room> m_RoomChange;

  // Every room's OnInit, in rooms order (start-up).
  void OnInit();
  void OpenRoom(Room room);
  BaseRoom* GetRoom(Room room) const;
  BaseRoom* CurRoom() const { return GetRoom(curRoom); }
  void SetScrollState(bool isOn);
  void SetCurRoomPos(float x, float time);
  // AddUpgradeEvent of every ornament in the scene (once, when the simulation starts).
  void AddAllUpgradeEvent();
  void BreatheEffect() {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};
