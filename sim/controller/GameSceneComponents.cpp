/*
 * Makes the path, room, visitor and controller components known to the template registry, and maps
 * the controller's template properties onto its fields.
 */
#include "sim/controller/GameSceneComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "sim/controller/ScriptMain.h"
#include "sim/paths/PathComponents.h"
#include "sim/rooms/RoomComponents.h"
#include "sim/visitors/VisitorComponents.h"

void RegisterGameSceneComponents() {
  RegisterPathComponents();
  RegisterRoomComponents();
  RegisterVisitorComponents();
  eng::ComponentRegistry::Instance().Register<ScriptMain>("ScriptMain", [](ScriptMain& c,
                                                                           eng::TemplateProps& p) {
    // Both fields have defaults in ScriptMain; soundRoot stays null when the template leaves it
    // out.
    p.GetEnum("language", c.language, {{"English", Language::English}, {"Vietnamese", Language::Vietnamese}});
    if (p.Has("soundRoot")) p.OnNode("soundRoot", [&c](eng::Node* n) { c.soundRoot = n; });
  });
}
