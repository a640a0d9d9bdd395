/*
 * Drives trigger contacts, point queries and closest-point math of the 2D physics through a real
 * engine, one fixed step at a time. Each test builds a few colliders under a shared world node,
 * moves them by setting node positions, and lets a step find the contacts. Contacts come back
 * through a recording component on the same node as the collider, so a test compares an ordered
 * list of names. Positions written between two steps stay unseen by the contact log until the next
 * step runs, whereas the point queries are asked directly with no step at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

namespace eng {
namespace {

// Records the contacts its node hears, by the other node's name.
class Recorder final : public Component, public ITriggerHandler2D {
 public:
  std::vector<std::string> log;
  // Runs after the entry is logged, so a handler that destroys or disables nodes still leaves its
  // own contact in the log.
  std::function<void(Collider2D&)> onEnter;
  void OnTriggerEnter2D(Collider2D& other) override {
    log.push_back("enter " + other.Name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit " + other.Name()); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;
  HeadlessRunner run{engine, 0.02};  // one fixed step per frame
  Physics2D& physics = engine.Service<Physics2D>();
  Node* world = engine.GetScene().CreateNode("World");

  // Adds no Rigidbody2D, which makes the box a static collider: it reports contacts with a Ball
  // but not with another Box.
  Node* Box(const std::string& name, Vec2 pos, Vec2 size, Node* parent = nullptr) {
    Node* n = (parent ? parent : world)->CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    n->AddComponent<BoxCollider2D>();
    return n;
  }
  // The node is sized to the diameter, as the circle takes its radius from half the node's size.
  // The Rigidbody2D is what lets it make contacts with static boxes.
  Node* Ball(Vec2 pos, float radius) {
    Node* n = world->CreateChild("Ball");
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta({radius * 2, radius * 2});
    n->AddComponent<CircleCollider2D>();
    n->AddComponent<Rigidbody2D>();
    return n;
  }
};

TEST_F(PhysicsTest, PointTestsFollowTheWorldTransform) {
  Node* turned = world->CreateChild("Disk");
  turned->SetAnchoredPosition({500, 500});
  turned->SetLocalRotation(45);
  turned->SetLocalScale(2);
  Node* box = Box("Box", {0, 0}, {100, 20}, turned);  // 200 x 40 after scale, along the diagonal
  Node* balloon = turned->CreateChild("Balloon");
  // The parent's scale makes the offset 200 long, and the 45 degree turn splits it into 200 *
  // 0.7071 = 141 on each axis.
  balloon->SetAnchoredPosition({100, 0});  // world (500 + 141, 500 + 141)
  balloon->SetSizeDelta({30, 30});
  balloon->AddComponent<CircleCollider2D>();  // radius 15 * 2

  struct Case {
    Vec2 point;
    const char* hit;
  } cases[] = {
      {{500, 500}, "Box"},
      {{560, 560}, "Box"},       // along the turned long axis
      {{600, 500}, ""},          // would be inside the unturned box
      {{641, 641}, "Balloon"},   // centre
      {{641, 668}, "Balloon"},   // 27 up, inside the scaled radius 30
      {{641, 675}, ""},
  };
  for (const Case& c : cases) {
    Collider2D* hit = physics.OverlapPoint(c.point);
    // A miss is a null collider, compared as an empty name so that hits and misses share one
    // table.
    EXPECT_EQ(hit ? hit->Name() : "", c.hit) << c.point.x << "," << c.point.y;
  }
  // The point is 60 down and 60 left of the centre, about 85 along the turned axis and within the
  // half length of 100.
  EXPECT_TRUE(box->GetComponent<BoxCollider2D>()->OverlapPoint({440, 440}));
}

TEST_F(PhysicsTest, OverlapPointPrefersTheLaterNodeAndSkipsInactiveOnes) {
  Box("Below", {0, 0}, {100, 100});
  Node* above = Box("Above", {10, 0}, {100, 100});
  // Below spans x from -50 to 50 and Above from -40 to 60, so both contain x = 20 and only their
  // order decides.
  EXPECT_EQ(physics.OverlapPoint({20, 0})->Name(), "Above");
  EXPECT_EQ(physics.OverlapPointAll({20, 0}).size(), 2u);
  above->SetActive(false);
  EXPECT_EQ(physics.OverlapPoint({20, 0})->Name(), "Below");
  // Switches off the collider alone, where the line for Above switched off its whole node; both
  // must drop out of the query.
  world->Find("Below")->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(physics.OverlapPoint({20, 0}), nullptr);
}

TEST_F(PhysicsTest, TriggerEntersOncePerTouchAndExitsWhenApart) {
  Node* star = Box("Star", {200, 0}, {40, 40});
  auto* starLog = star->AddComponent<Recorder>();
  Node* ball = Ball({0, 0}, 20);
  auto* ballLog = ball->AddComponent<Recorder>();

  // Moves 20 units a step: touches the star from x = 160 to x = 240.
  for (int i = 0; i < 20; ++i) {
    // The last position is x = 380, well clear of the star, so the exit has been delivered before
    // the logs are read.
    ball->SetAnchoredPosition({i * 20.0f, 0});
    run.Step();
  }
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"enter Star", "exit Star"}));
  EXPECT_EQ(starLog->log, (std::vector<std::string>{"enter Ball", "exit Ball"}));

  ballLog->log.clear();
  ball->SetAnchoredPosition({200, 0});
  // Three steps at rest inside the star give one enter, not three: a lasting contact is not
  // reported again.
  run.Step(3);
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"enter Star"}));
  EXPECT_TRUE(physics.Touching(*ball->GetComponent<Collider2D>(), *star->GetComponent<Collider2D>()));
}

TEST_F(PhysicsTest, StaticCollidersNeverTouchEachOther) {
  Node* a = Box("A", {0, 0}, {50, 50});
  auto* log = a->AddComponent<Recorder>();
  Box("B", {10, 0}, {50, 50});
  run.Step(3);
  EXPECT_TRUE(log->log.empty());
}

TEST_F(PhysicsTest, ADisabledColliderLeavesSilentlyAndEntersAgainWhenEnabled) {
  Box("Wall", {0, 0}, {100, 100});
  Node* ball = Ball({0, 0}, 10);
  auto* log = ball->AddComponent<Recorder>();
  run.Step();
  auto* collider = ball->GetComponent<Collider2D>();
  collider->SetEnabled(false);
  run.Step(2);
  collider->SetEnabled(true);
  run.Step(2);
  // There is no "exit Wall" between the two enters, since disabling drops the contact without
  // calling the handler.
  EXPECT_EQ(log->log, (std::vector<std::string>{"enter Wall", "enter Wall"}));
}

TEST_F(PhysicsTest, ContinuousBodiesMeetThinWallsTheyPassedThrough) {
  Box("Wall", {100, 0}, {10, 200});
  Node* ball = Ball({0, 0}, 10);
  auto* log = ball->AddComponent<Recorder>();
  run.Step();
  // The wall spans x from 95 to 105 and the ball now covers 190 to 210, so neither end position
  // overlaps it.
  ball->SetAnchoredPosition({200, 0});  // straight through between two steps
  run.Step();
  EXPECT_TRUE(log->log.empty()) << "a discrete body only sees where it is";

  ball->GetComponent<Rigidbody2D>()->continuous = true;
  ball->SetAnchoredPosition({0, 0});
  // Without this call the jump from 200 back to 0 would count as movement, and the next step would
  // sweep through the wall.
  ball->GetComponent<Rigidbody2D>()->Teleported();
  run.Step();
  EXPECT_TRUE(log->log.empty()) << "a placed body does not sweep";
  ball->SetAnchoredPosition({200, 0});
  run.Step();
  EXPECT_EQ(log->log, (std::vector<std::string>{"enter Wall"}));
  run.Step();  // no longer touching where it is now
  EXPECT_EQ(log->log, (std::vector<std::string>{"enter Wall", "exit Wall"}));
}

TEST_F(PhysicsTest, ContinuousDetectionCountsTheWallsOwnMovement) {
  // The maze scrolls under a ball that stays put: the wall moves through the ball.
  Node* maze = world->CreateChild("Maze");
  Box("Wall", {100, 0}, {10, 200}, maze);
  Node* ball = Ball({0, 0}, 10);
  ball->GetComponent<Rigidbody2D>()->continuous = true;
  auto* log = ball->AddComponent<Recorder>();
  run.Step();
  // Carries the wall from x = 100 to x = -100, past the ball at 0. Only the relative motion shows
  // the crossing, as the ball's own position is unchanged.
  maze->SetAnchoredPosition({-200, 0});
  run.Step();
  EXPECT_EQ(log->log, (std::vector<std::string>{"enter Wall"}));
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatItTouches) {
  Node* starA = Box("StarA", {0, 0}, {40, 40});
  Box("StarB", {0, 0}, {40, 40});
  Node* ball = Ball({0, 0}, 10);
  auto* log = ball->AddComponent<Recorder>();
  log->onEnter = [&](Collider2D&) {
    // Cleared below after the first call, so the destruction happens once whichever star is
    // reported first.
    if (starA) {
      starA->Destroy();
      world->Find("StarB")->SetActive(false);
      starA = nullptr;
    }
  };
  run.Step(3);
  // StarB was switched off inside the first call: it is not reported after that.
  ASSERT_EQ(log->log.size(), 1u);
  EXPECT_EQ(physics.ContactCount(), 0u);
  EXPECT_EQ(world->Find("StarA"), nullptr);
}

TEST_F(PhysicsTest, ClosestPointOfTheBounds) {
  Node* wall = Box("Wall", {0, 0}, {100, 20});
  auto* c = wall->GetComponent<Collider2D>();
  struct Case {
    Vec2 from, expect;
  } cases[] = {
      {{0, 50}, {0, 10}},       // above the middle
      {{80, -40}, {50, -10}},   // beyond a corner
      {{10, 5}, {10, 5}},       // inside: the point itself
  };
  for (const Case& k : cases) {
    // The bounds span x from -50 to 50 and y from -10 to 10, and each coordinate is limited to its
    // range: (80, -40) becomes (50, -10).
    Vec2 p = c->BoundsClosestPoint(k.from);
    EXPECT_FLOAT_EQ(p.x, k.expect.x);
    EXPECT_FLOAT_EQ(p.y, k.expect.y);
  }
  Node* ring = world->CreateChild("Ring");
  ring->SetSizeDelta({40, 40});
  Vec2 p = ring->AddComponent<CircleCollider2D>()->ClosestPoint({100, 0});
  EXPECT_NEAR(p.x, 20, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
}

}  // namespace
}  // namespace eng
