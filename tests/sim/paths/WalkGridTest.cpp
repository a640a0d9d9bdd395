/*
 * Exercises the hall and door-front walk grids on small maps of way points placed in a live scene.
 * The hall tests share a fixture with a fresh engine and grid each time and add their own points
 * before asking for routes or nearest points. The door-front test builds its own grid and follows
 * it through to its destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"

namespace {

class HallGrid : public ::testing::Test {
 protected:
  // Way points one cell = 100 units apart, under the manager's node.
  PathPoint* Add(int x, int y, int sort = -9) {
    eng::Node* n = grid->GetNode()->CreateChild("p");
    n->SetAnchoredPosition({x * 100.0f, y * 100.0f});
    auto* p = n->AddComponent<PathPoint>(GridCell{x, y}, sort);
    p->SetName();
    return p;
  }
  void SetUp() override {
    grid = engine.GetScene().CreateNode("PathHouseMgr")->AddComponent<PathHouseMgr>();
    grid->min = {-1, 0};
    grid->max = {4, 2};
  }
  eng::Engine engine;
  PathHouseMgr* grid = nullptr;
};

TEST_F(HallGrid, RegistersItselfAndFindsWayPointsUnderIt) {
  EXPECT_EQ(PathHouseMgr::Inst, grid);
  PathPoint* a = Add(0, 0);
  Add(1, 0);
  PathPoint* c = Add(1, 1);
  EXPECT_EQ(a->GetNode()->Name(), "Point 0-0");
  // Cell (0,1) has no way point, so the route must pass (1,0), which makes three points.
  const std::vector<PathPoint*> path = grid->GetPath({0, 0}, {1, 1});
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path.front(), a);
  EXPECT_EQ(path.back(), c);
  EXPECT_TRUE(grid->IsNotMove(0, 1));
  EXPECT_FALSE(grid->IsNotMove(1, 1));
}

TEST_F(HallGrid, ClosestPointTieGoesToTheLaterWayPoint) {
  PathPoint* left = Add(0, 0);
  PathPoint* right = Add(2, 0);
  EXPECT_EQ(grid->GetClosestPoint({100, 0, 0}), right);  // 100 from both
  // The left point is 90 away and the right one 110, so no tie arises.
  EXPECT_EQ(grid->GetClosestPoint({90, 0, 0}), left);
  // Depth counts too: the distance is measured in three dimensions.
  right->GetNode()->SetLocalZ(500);
  // The right point is now about 510 away, the root of 100 squared plus 500 squared, against 100
  // for the left.
  EXPECT_EQ(grid->GetClosestPoint({100, 0, 0}), left);
}

TEST_F(HallGrid, TwoWayPointsOnOneCellAreReportedAndTheFirstKept) {
  PathPoint* first = Add(1, 1);
  Add(1, 1);
  // The capture has to exist before EnsureReady, the call expected to log the duplicate.
  eng::LogCapture log;
  grid->EnsureReady();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "two way points on cell 1-1"));
  EXPECT_EQ(grid->PointAt({1, 1}), first);
}

TEST(DoorFrontGrid, SearchesWithinItsMapSize) {
  eng::Engine engine;
  auto* grid = engine.GetScene().CreateNode("PathOutMgr")->AddComponent<PathOutMgr>();
  EXPECT_EQ(PathOutMgr::Inst, grid);
  grid->mapSize = {1, 0};
  std::vector<PathPoint*> row;
  // Points continue past mapSize, so the empty route below comes from the bound and not from a gap
  // in the row.
  for (int x = -1; x <= 3; ++x) {
    eng::Node* n = grid->GetNode()->CreateChild("p");
    row.push_back(n->AddComponent<PathPoint>(GridCell{x, 0}, 0));
  }
  EXPECT_EQ(grid->GetPath({-1, 0}, {1, 0}).size(), 3u);
  EXPECT_TRUE(grid->GetPath({-1, 0}, {3, 0}).empty());  // (2,0) and (3,0) lie beyond mapSize
  grid->GetNode()->Destroy();
  engine.Tick(0.016);
  EXPECT_EQ(PathOutMgr::Inst, nullptr);
}

}  // namespace
