/*
 * Binds template component names to the room classes, so that a template can create them and fill
 * in their fields. RoomProps reads what the four rooms share, OutDoor adds fields of its own on
 * top, and RoomMgr is registered without a reader.
 */
#include "sim/rooms/RoomComponents.h"

#include <vector>

#include "engine/template/ComponentRegistry.h"
#include "sim/paths/PathPoint.h"
#include "sim/rooms/Backyard.h"
#include "sim/rooms/House.h"
#include "sim/rooms/Kitchen.h"
#include "sim/rooms/OutDoor.h"
#include "sim/rooms/RoomMgr.h"

namespace {
void RoomProps(BaseRoom& room, eng::TemplateProps& p) {
  p.GetEnum("room", room.room,
            {{"OutDoor", Room::OutDoor},
             {"HouseIn", Room::HouseIn},
             {"kitchen", Room::kitchen},
             {"Backyard", Room::Backyard}});
  p.Get("initPos", room.initPos);
}

}  // namespace

void RegisterRoomComponents() {
  auto& r = eng::ComponentRegistry::Instance();
  r.Register<RoomMgr>("RoomMgr");
  r.Register<House>("House", [](House& c, eng::TemplateProps& p) { RoomProps(c, p); });
  r.Register<Kitchen>("Kitchen", [](Kitchen& c, eng::TemplateProps& p) { RoomProps(c, p); });
  r.Register<Backyard>("Backyard", [](Backyard& c, eng::TemplateProps& p) { RoomProps(c, p); });
  r.Register<OutDoor>("OutDoor", [](OutDoor& c, eng::TemplateProps& p) {
    RoomProps(c, p);
    p.Get("spwanTime", c.spwanTime);
    // Must follow the read above: the timer starts at the template's spwanTime, or at the default
    // when the key left it alone.
    c.spwanTimer = c.spwanTime;
    p.GetComponentList("spawnPos", c.spawnPos);
    p.GetComponentList("endPos", c.endPos);
    if (p.Has("parent")) p.OnNode("parent", [&c](eng::Node* n) { c.parent = n; });
  });
}
