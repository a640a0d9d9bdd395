/*
 * Checks when destroyed nodes and components stop updating, get their callbacks and are freed.
 * Destroy only marks a node; the release comes at the end of the frame, so most tests destroy
 * something, step the runner once and then compare the journal. Recorders write each callback to
 * that journal as "tag.Callback", and Actor adds hooks that destroy further objects in the middle
 * of an update or a teardown. Weak references show whether an object still exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "tests/engine/core/Recorder.h"

namespace {

using test::Journal;
using test::Recorder;
using ::testing::ElementsAre;

// Records its updates and runs an optional action in each.
class Actor : public Recorder {
 public:
  Actor(Journal& j, std::string tag) : Recorder(j, std::move(tag)) {}
  std::function<void()> action;

 protected:
  // Recorded before the action runs, so the entry is there even when the action destroys this very
  // actor.
  void Update() override {
    Recorder::Update();
    if (action) action();
  }
  void OnDestroy() override {
    Recorder::OnDestroy();
    if (onDestroy) onDestroy();
  }

 public:
  std::function<void()> onDestroy;
};

class Destroying : public ::testing::Test {
 protected:
  Journal journal;  // first: the engine's teardown still writes to it
  eng::Engine engine;
  eng::HeadlessRunner run{engine};
  eng::Scene& scene = engine.GetScene();

  // The name doubles as the journal tag, so node "a" writes "a.Update".
  Actor* Make(const std::string& name, eng::Node* parent = nullptr) {
    return scene.CreateNode(name, parent)->AddComponent<Actor>(journal, name);
  }
  std::vector<std::string> Updates() const {
    std::vector<std::string> out;
    for (const auto& e : journal)
      if (e.ends_with(".Update")) out.push_back(e);
    return out;
  }
};

TEST_F(Destroying, DestroyWhileIteratingSkipsTheDeadAndFreesAtTheEndOfTheFrame) {
  Actor* a = Make("a");
  Actor* b = Make("b");
  Actor* c = Make("c");
  run.Step();
  // These references turn false once their object is freed, whereas the raw pointers a and c would
  // dangle.
  eng::NodeRef aRef = a->GetNode(), cRef = c->GetNode();
  eng::Weak<Actor> cComp = c;
  bool fired = false;
  b->action = [&] {
    // The action runs again in the last step, when a and c are gone and must not be touched.
    if (fired) return;
    fired = true;
    a->GetNode()->Destroy();  // already updated this frame
    c->GetNode()->Destroy();  // not yet: must be skipped
    EXPECT_TRUE(cRef) << "still allocated until the end of the frame";
    EXPECT_TRUE(c->GetNode()->IsDestroying());
  };
  journal.clear();
  run.Step();
  // The nodes update in creation order, so a had its turn before b destroyed it, and c lost its
  // own.
  EXPECT_THAT(Updates(), ElementsAre("a.Update", "b.Update"));
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(cRef);
  EXPECT_FALSE(cComp);
  EXPECT_EQ(scene.RootCount(), 1u);
  EXPECT_EQ(scene.FindRoot("c"), nullptr);

  journal.clear();
  run.Step();
  EXPECT_THAT(Updates(), ElementsAre("b.Update"));
}

TEST_F(Destroying, SelfDestroyAndDoubleDestroyAreSafe) {
  Actor* a = Make("a");
  a->action = [&] {
    a->Destroy();
    a->GetNode()->Destroy();
    a->GetNode()->Destroy();
  };
  run.Step();
  // Component and node are both destroyed, the node twice, yet the callback comes once.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.OnDestroy"), 1);
  EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(Destroying, ParentTakesItsChildrenAndCallbacksMayDestroyMore) {
  Actor* parent = Make("p");
  Actor* child = Make("c", parent->GetNode());
  Actor* other = Make("o");
  eng::NodeRef childRef = child->GetNode(), otherRef = other->GetNode();
  child->onDestroy = [&] { other->GetNode()->Destroy(); };
  run.Step();
  journal.clear();
  parent->GetNode()->Destroy();
  run.Step();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(otherRef) << "destroyed from an OnDestroy: freed in the same flush";
  std::vector<std::string> ends;
  for (const auto& e : journal)
    if (!e.ends_with("Update")) ends.push_back(e);
  // The whole tree is disabled before any of it is destroyed, parent before child in both passes.
  // The node added by the callback follows with its own pair.
  EXPECT_THAT(ends, ElementsAre("p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy", "o.OnDisable",
                                "o.OnDestroy"));
}

TEST_F(Destroying, DelayedDestroyWaitsForGameTime) {
  eng::NodeRef late = Make("late")->GetNode();
  late->DestroyAfter(0.5);
  late->DestroyAfter(5.0);  // the earlier request wins
  // At 60 steps a second, 0.5 seconds are 30 steps: the node lives through 29 and goes with the
  // next.
  run.Step(29);
  EXPECT_TRUE(late);
  run.Step();
  EXPECT_FALSE(late);
  EXPECT_EQ(scene.PendingDestroyCount(), 0u);
}

TEST_F(Destroying, NeverAwokenComponentGetsNoOnDestroy) {
  eng::Node* n = scene.CreateNode("n");
  // Inactive before the component is added, so it never wakes, and a component that never woke
  // owes no farewell.
  n->SetActive(false);
  n->AddComponent<Recorder>(journal, "r");
  n->Destroy();
  run.Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(Destroying, UnloadKeepsOnlyTreesMarkedToSurvive) {
  Make("Keep");
  // The mark is set on the child but has to save Manager, since only roots are kept or dropped.
  Actor* inner = Make("Inner", scene.CreateNode("Manager"));
  inner->GetNode()->MarkSurvivesSceneLoad();  // marks its root
  Make("Level");
  scene.UnloadScene("Game");
  run.Step();
  EXPECT_EQ(scene.Name(), "Game");
  ASSERT_EQ(scene.RootCount(), 1u);
  EXPECT_EQ(scene.Root(0)->Name(), "Manager");
  EXPECT_NE(scene.Find("Manager/Inner"), nullptr);
}

TEST(SceneTeardown, EngineDestructionRunsDestroyCallbacks) {
  Journal journal;
  {
    eng::Engine engine;
    engine.GetScene().CreateNode("a")->AddComponent<Recorder>(journal, "a");
    eng::HeadlessRunner(engine).Step();
    // Drops the entries of the first step, so what follows was written by the engine's destructor
    // alone.
    journal.clear();
  }
  EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(eng::ObjectRegistry::LiveCount(), 0u);
}

}  // namespace
