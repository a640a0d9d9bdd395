/*
 * Tells the template registry how to fill the three path components. Cells and numbers are read
 * straight into the fields, while references to way points go through callbacks that store the
 * pointer.
 */
#include "sim/paths/PathComponents.h"

#include <vector>

#include "engine/template/ComponentRegistry.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"

namespace {
void GetCell(eng::TemplateProps& p, const char* key, GridCell& cell) {
  std::vector<int> xy;
  p.Get(key, xy);
  // An empty list keeps the component's own default, such as (-1, 0) for min.
  if (xy.empty()) return;
  if (xy.size() != 2) p.Fail(key, "a cell is [x, y]");
  cell = {xy[0], xy[1]};
}

void GetPoint(eng::TemplateProps& p, const char* key, PathPoint*& out) {
  // The callback writes through a reference to the field, so the component must still be at the
  // same address when it runs.
  if (p.Has(key)) p.OnComponent<PathPoint>(key, [&out](PathPoint* c) { out = c; });
}

}  // namespace

void RegisterPathComponents() {
  auto& r = eng::ComponentRegistry::Instance();
  r.Register<PathPoint>("PathPoint", [](PathPoint& c, eng::TemplateProps& p) {
    GetCell(p, "point", c.point);
    p.Get("sort", c.sort);
  });
  r.Register<PathHouseMgr>("PathHouseMgr", [](PathHouseMgr& c, eng::TemplateProps& p) {
    GetCell(p, "min", c.min);
    GetCell(p, "max", c.max);
    GetPoint(p, "goOutPoint", c.goOutPoint);
    GetPoint(p, "takePoint", c.takePoint);
  });
  r.Register<PathOutMgr>("PathOutMgr", [](PathOutMgr& c, eng::TemplateProps& p) {
    GetCell(p, "min", c.min);
    GetCell(p, "mapSize", c.mapSize);
    if (p.Has("spwanPoint"))
      p.OnNodeList("spwanPoint", [&c](const std::vector<eng::Node*>& nodes) {
        // Stops at the shorter of the two: nodes after the third are ignored, and with two nodes
        // the last entry stays null.
        for (size_t i = 0; i < nodes.size() && i < c.spwanPoint.size(); ++i)
          c.spwanPoint[i] = nodes[i]->GetComponent<PathPoint>();
      });
    GetPoint(p, "centerPoint", c.centerPoint);
    GetPoint(p, "doorPoint", c.doorPoint);
    p.GetComponentList("initPoint", c.initPoint);
  });
}
