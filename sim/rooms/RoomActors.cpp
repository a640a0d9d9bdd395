#include "sim/rooms/RoomActors.h"

namespace RoomActors {

void InitOrnament(Ornament* /*ornament*/, DecorationPartHindle& /*slot*/) {}
void ChangeOrnament(Ornament* /*ornament*/, const std::string& /*decorationId*/) {}
void AddAllUpgradeEvents(eng::Scene& /*scene*/) {}
bool IsMoyu(const BaseStaff* /*staff*/) { return false; }
int ScreenBorder(const BaseStaff* /*staff*/) { return 0; }
eng::Node* SpawnPasserBy(eng::Node* /*parent*/, PathPoint* /*from*/, PathPoint* /*to*/) { return nullptr; }
Ornament* OrnamentOn(eng::Node* /*node*/) { return nullptr; }
void StaffUnder(eng::Node* /*node*/, std::vector<BaseStaff*>& /*out*/) {}

}  // namespace RoomActors
