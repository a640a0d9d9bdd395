#pragma once
// What the rooms ask of the figures and furniture that live in them (ornaments, staff,
// passers-by), in one place so the rooms depend on those classes only here.
#include <string>
#include <vector>

namespace eng {
class Node;
class Scene;
}  // namespace eng
class Ornament;
class BaseStaff;
class DecorationPartHindle;
class PathPoint;

namespace RoomActors {
void InitOrnament(Ornament* ornament, DecorationPartHindle& slot);
void ChangeOrnament(Ornament* ornament, const std::string& decorationId);
// AddUpgradeEvent on every ornament of the scene.
void AddAllUpgradeEvents(eng::Scene& scene);
bool IsMoyu(const BaseStaff* staff);
int ScreenBorder(const BaseStaff* staff);
// A passer-by from the guest row's figure under `parent`, walking from `from` to `to` on
// the door-front grid and removed on arrival; nullptr when no figure could be made.
eng::Node* SpawnPasserBy(eng::Node* parent, PathPoint* from, PathPoint* to);
}  // namespace RoomActors

namespace RoomActors {
// The ornament on a node (nullptr when none or no node).
Ornament* OrnamentOn(eng::Node* node);
// The workers on the node and below it, in tree order.
void StaffUnder(eng::Node* node, std::vector<BaseStaff*>& out);
}  // namespace RoomActors
