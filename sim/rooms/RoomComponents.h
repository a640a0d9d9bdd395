#pragma once
// Registers RoomMgr and the four rooms with the template registry.
void RegisterRoomComponents();
