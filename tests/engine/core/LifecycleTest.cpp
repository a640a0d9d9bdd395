/*
 * Pins down the order in which the engine calls components, hooks and routines, by stepping frames
 * by hand and comparing a journal of calls with the expected sequence. Recorders and hook lambdas
 * append to the same journal, so one list shows how they interleave; several tests clear it
 * between steps to look at a single frame. The headless runner advances virtual time by a fixed
 * frame length, 1/60 s unless a test gives another, so frame numbers and fixed steps can be worked
 * out by hand. The last part counts which components each update pass walks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/RealtimeRunner.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Recorder.h"

namespace {

using test::Journal;
using test::Recorder;
using ::testing::ElementsAre;

// Runs `body` from inside its own Update (once, in the frame it is armed).
class Hook : public eng::Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    // The body is moved out and the member cleared before the call, so the body runs once and may
    // arm onUpdate again for a later frame without its new value being wiped. A moved-from
    // std::function has no specified content, hence the explicit nullptr.
    if (auto f = std::move(onUpdate)) {
      onUpdate = nullptr;
      f();
    }
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  Journal journal;  // first: the engine's teardown still writes to it
  eng::Engine engine;
  eng::HeadlessRunner run{engine};
  eng::Scene& scene = engine.GetScene();
};

TEST_F(Lifecycle, AwakeAndEnableAtAddStartBeforeFirstUpdateDestroyAtEndOfFrame) {
  eng::Node* node = scene.CreateNode("A");
  auto* rec = node->AddComponent<Recorder>(journal, "a");
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));

  journal.clear();
  run.Step();
  EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));

  journal.clear();
  run.Step();
  EXPECT_THAT(journal, ElementsAre("a.Update", "a.LateUpdate"));

  journal.clear();
  rec->Destroy();
  EXPECT_TRUE(journal.empty()) << "nothing runs at the Destroy call itself";
  EXPECT_EQ(node->GetComponent<Recorder>(), nullptr) << "a dying component is no longer found";
  // No Update or LateUpdate appears in this frame: a component marked for destruction gets just
  // its two closing calls.
  run.Step();
  EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(node->ComponentCount(), 0u);
}

TEST_F(Lifecycle, ObjectsCreatedDuringAnUpdateStartAndUpdateFromTheNextFrame) {
  auto* hook = scene.CreateNode("Spawner")->AddComponent<Hook>();
  // This frame takes the hook past its own first frame with nothing armed, so the next Update is
  // certain to run the body.
  run.Step();
  hook->onUpdate = [&] {
    journal.push_back("spawn");
    eng::Node* n = scene.CreateNode("Spawned");
    n->AddComponent<Recorder>(journal, "s");
    journal.push_back("spawned");
  };
  run.Step();
  EXPECT_THAT(journal, ElementsAre("spawn", "s.Awake", "s.OnEnable", "spawned"))
      << "no Start/Update in the same frame";
  journal.clear();
  run.Step();
  EXPECT_THAT(journal, ElementsAre("s.Start", "s.Update", "s.LateUpdate"));
}

TEST_F(Lifecycle, ComponentEnabledInStartStartsInTheSamePass) {
  eng::Node* n = scene.CreateNode("N");
  auto* second = n->AddComponent<Recorder>(journal, "b");
  second->SetEnabled(false);
  struct Enabler : Recorder {
    Enabler(Journal& j, eng::Component* other) : Recorder(j, "a"), other_(other) {}
    // The base call comes first so that a.Start is journaled before b.OnEnable, which SetEnabled
    // triggers at once.
    void Start() override {
      Recorder::Start();
      other_->SetEnabled(true);
    }
    eng::Component* other_;
  };
  n->AddComponent<Enabler>(journal, second);
  journal.clear();
  run.Step();
  // b was added first but enabled last, and Update and LateUpdate run in the order of enabling.
  EXPECT_THAT(journal, ElementsAre("a.Start", "b.OnEnable", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                                   "b.LateUpdate"));
}

TEST_F(Lifecycle, InactiveNodeDefersAwakeAndReactivationDoesNotRepeatIt) {
  eng::Node* parent = scene.CreateNode("P");
  eng::Node* child = parent->CreateChild("C");
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  child->AddComponent<Recorder>(journal, "c");
  run.Step();
  EXPECT_TRUE(journal.empty()) << "nothing runs on a node outside the active hierarchy";

  parent->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));
  run.Step();
  journal.clear();
  parent->SetActive(false);
  run.Step();
  parent->SetActive(true);
  run.Step();
  EXPECT_THAT(journal, ElementsAre("c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentIsAwakeButNotEnabledOrStarted) {
  eng::Node* n = scene.CreateNode("N");
  // The node is inactive while rec is added, which leaves time to disable rec before its Awake.
  // Otherwise Awake and OnEnable would both run inside AddComponent.
  n->SetActive(false);
  auto* rec = n->AddComponent<Recorder>(journal, "r");
  rec->SetEnabled(false);
  n->SetActive(true);
  run.Step(2);
  EXPECT_THAT(journal, ElementsAre("r.Awake"));
  EXPECT_FALSE(rec->IsActiveAndEnabled());
  rec->SetEnabled(true);
  run.Step();
  EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

struct FixedCase {
  double timeScale;
  int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

// Sums the delta time it sees in its fixed steps.
struct FixedClock : eng::Component {
  double sum = 0.0;
  void FixedUpdate() override { sum += eng::Time::DeltaTime(); }
};

TEST_P(FixedSteps, OneSecondOfFramesRunsFixedStepsOfGameTime) {
  Journal journal;
  eng::Engine engine;
  eng::HeadlessRunner run(engine);
  eng::Node* n = engine.GetScene().CreateNode("N");
  n->AddComponent<Recorder>(journal, "n", true);
  auto* clock = n->AddComponent<FixedClock>();
  engine.SetTimeScale(GetParam().timeScale);
  run.RunSeconds(1.0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "n.FixedUpdate"), GetParam().expectedSteps);
  // The number of frames follows unscaled time, so Update runs 60 times even at time scale 0,
  // where no fixed step runs.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "n.Update"), 60);
  EXPECT_NEAR(clock->sum, 0.02 * GetParam().expectedSteps, 1e-9) << "a fixed step sees the fixed delta";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(FixedCase{1.0, 50}, FixedCase{0.0, 0}, FixedCase{2.0, 100},
                                           FixedCase{0.5, 25}));

TEST(FrameOrder, PhasesRunInTheFixedOrder) {
  Journal journal;
  eng::Engine engine;
  eng::HeadlessRunner run(engine);
  struct Probe : Recorder {
    using Recorder::Recorder;
    // Waits before it writes, so starting it leaves no entry, and it has no end of its own: it
    // runs until its component goes.
    eng::Routine Loop() {
      for (;;) {
        co_await eng::NextFrame();
        journal_.push_back("routine");
      }
    }
  };
  // Frames 2 and 3 each hold one fixed step at 60 frames per second.
  auto* p = engine.GetScene().CreateNode("P")->AddComponent<Probe>(journal, "p", true);
  p->StartRoutine(p->Loop());
  engine.InputHooks().Add([&] { journal.push_back("input"); });
  engine.FrameHooks().Add([&] { journal.push_back("frame"); });
  engine.FixedHooks().Add([&] { journal.push_back("fixed"); });
  engine.AfterFrameHooks().Add([&] { journal.push_back("after"); });
  engine.AnimationHooks().Add([&] { journal.push_back("animation"); });
  engine.RenderHooks().Add([&] { journal.push_back("render"); });
  // Game time is 1/60 s after the first frame, short of 0.02. 2/60 s passes 0.02 and 3/60 s passes
  // 0.04, which gives the frame tested below its one fixed step.
  run.Step(2);
  journal.clear();
  // Added after the other frame hook, so "frame" is journaled before the node is destroyed. The
  // hooks of the fixed, after and animation phases still run; the closing calls come between
  // animation and render.
  engine.FrameHooks().Add([&] { p->GetNode()->Destroy(); });
  run.Step();
  EXPECT_THAT(journal, ElementsAre("input", "frame", "fixed", "after", "animation", "p.OnDisable",
                                   "p.OnDestroy", "render"))
      << "the node died in the frame hook: no Update, FixedUpdate or routine after that";

  journal.clear();
  eng::Engine e2;
  eng::HeadlessRunner run2(e2);
  auto* q = e2.GetScene().CreateNode("Q")->AddComponent<Probe>(journal, "q", true);
  q->StartRoutine(q->Loop());
  run2.Step();
  journal.clear();
  run2.Step();  // 2/60 s: the first fixed step falls in this frame
  EXPECT_THAT(journal, ElementsAre("q.Update", "q.FixedUpdate", "q.LateUpdate", "routine"));
}

TEST(HookList, AddedDuringDispatchWaitRemovedDuringDispatchAreSkipped) {
  eng::HookList hooks;
  Journal journal;
  // Declared ahead because the first hook captures it by reference: its value is known only once
  // the second hook is added.
  eng::HookList::Id second = 0;
  hooks.Add([&] {
    journal.push_back("first");
    hooks.Remove(second);
    hooks.Add([&] { journal.push_back("late"); });
  });
  second = hooks.Add([&] { journal.push_back("second"); });
  hooks.Add([&] { throw std::runtime_error("boom"); });
  hooks.Add([&] { journal.push_back("third"); });
  {
    eng::LogCapture log;
    hooks.Dispatch();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "boom"));
  }
  EXPECT_THAT(journal, ElementsAre("first", "third"));
  journal.clear();
  // The throwing hook is still in the list and fails again; this capture is in place for that
  // error. The first hook also adds another "late", which waits for a third dispatch, so "late"
  // appears once.
  eng::LogCapture quiet;
  hooks.Dispatch();
  EXPECT_THAT(journal, ElementsAre("first", "third", "late"));
}

TEST(HeadlessRunner, RunsWholeFramesOfVirtualTimeAndStopsOnCondition) {
  eng::Engine engine;
  eng::HeadlessRunner run(engine);
  // 5.81 s * 60 = 348.6, rounded to 349 whole frames.
  EXPECT_EQ(run.RunSeconds(5.81), 349);
  EXPECT_EQ(engine.FrameCount(), 349);
  EXPECT_NEAR(engine.GameTime(), 349.0 / 60.0, 1e-9);

  // The slack of 1e-9 allows for 360 added frame times ending slightly under 6.0; without it the
  // condition could hold one frame late.
  EXPECT_TRUE(run.StepUntil([&] { return engine.GameTime() >= 6.0 - 1e-9; }, 100));
  EXPECT_EQ(engine.FrameCount(), 360);
  EXPECT_FALSE(run.StepUntil([] { return false; }, 10));
  EXPECT_EQ(engine.FrameCount(), 370);

  engine.SetTimeScale(0.0);
  run.Step(60);
  EXPECT_NEAR(engine.GameTime(), 370.0 / 60.0, 1e-9) << "game time stands still at time scale 0";
  EXPECT_NEAR(engine.UnscaledTime(), 430.0 / 60.0, 1e-9);
}

TEST(RealtimeRunner, RunsUntilAskedToQuit) {
  eng::Engine engine;
  engine.SetTargetFrameRate(120);
  engine.RenderHooks().Add([&] {
    if (engine.FrameCount() == 3) engine.RequestQuit();
  });
  EXPECT_EQ(eng::RealtimeRunner(engine).Run(10.0), 3);
  EXPECT_GT(engine.RealtimeSinceStartup(), 0.0);
}

TEST(HeadlessRunner, FakeWallClockFollowsTheFrames) {
  eng::ScopedFakeClock fake(eng::DateTime(2026, 3, 1, 23, 59, 30));
  eng::Engine engine;
  eng::HeadlessRunner run(engine, 0.5);
  run.FollowClock(&fake.clock);
  // 31 s in frames of 0.5 s are 62 frames, which carry the clock over midnight: 23:59:30 + 31 s is
  // 00:00:01 on the next day.
  run.RunSeconds(31.0);
  EXPECT_EQ(eng::DateTime::Now(), eng::DateTime(2026, 3, 2, 0, 0, 1));
}

// Frames that are not whole milliseconds (1/60 s would be added as 17 ms by AddSeconds) still
// add up to the hour on the clock, to the tick.
TEST(HeadlessRunner, FakeWallClockDoesNotDriftOverAnHour) {
  // Steps of whole milliseconds would show up here: 3600 s at 1/60 s are 216000 frames, and 17 ms
  // for each would put the clock 72 s ahead.
  for (const double frame : {1.0 / 60.0, 1.0 / 30.0, 1.0 / 144.0, 0.04, 0.0123}) {
    SCOPED_TRACE(frame);
    const eng::DateTime start(2026, 3, 1, 12, 0, 0);
    eng::ScopedFakeClock fake(start);
    eng::Engine engine;
    eng::HeadlessRunner run(engine, frame);
    run.FollowClock(&fake.clock);
    const int64_t frames = run.RunSeconds(3600.0);
    const int64_t want = std::llround(static_cast<double>(frames) * frame * eng::TimeSpan::TicksPerSecond);
    EXPECT_EQ((eng::DateTime::Now() - start).Ticks(), want);
    // RunSeconds goes to the nearest whole frame, so the total misses the hour by half a frame at
    // most: 0.0123 s gives 292683 frames, or 3600.0009 s.
    EXPECT_NEAR(static_cast<double>(want), 3600.0 * eng::TimeSpan::TicksPerSecond,
                frame * eng::TimeSpan::TicksPerSecond / 2);
    EXPECT_NEAR(engine.UnscaledTime(), (eng::DateTime::Now() - start).TotalSeconds(), 1e-6);
  }
}

// The clock follows by adding each frame's share: a jump made meanwhile (a test skipping a
// day) stays, and a new frame length carries on from where the clock is.
TEST(HeadlessRunner, FakeWallClockKeepsJumpsAndFrameChanges) {
  const eng::DateTime start(2026, 3, 1, 12, 0, 0);
  eng::ScopedFakeClock fake(start);
  eng::Engine engine;
  eng::HeadlessRunner run(engine, 1.0 / 60.0);
  run.FollowClock(&fake.clock);
  run.Step(30);  // half a second
  fake.clock.Advance(eng::TimeSpan(1, 0, 0, 0));
  run.Step(30);
  run.SetFrameSeconds(1.0 / 30.0);
  run.Step(30);  // a second
  // 0.5 s + 0.5 s + 1 s of frames on top of the one-day jump. The comparison is exact, so the
  // fractions of a tick in 1/60 s must neither be lost nor pile up.
  EXPECT_EQ(eng::DateTime::Now() - start, eng::TimeSpan(1, 0, 0, 2));
}

}  // namespace

namespace passes {

// One override per pass, and combinations; `Later` overrides nothing itself but inherits.
struct Still : eng::Component {};
// An empty body counts as a hook here: the cases below expect this type in the update walk, so the
// engine goes by the override and not by its effect.
struct Moves : eng::Component {
  void Update() override {}
};
struct Steps : eng::Component {
  void FixedUpdate() override {}
};
struct Follows : eng::Component {
  void LateUpdate() override {}
};
struct Busy : Moves {
  void FixedUpdate() override {}
  void LateUpdate() override {}
};
struct Later : Busy {};

// The text in what doubles as the test's name, so it must stay a plain identifier. add hides the
// component type behind one signature, and the three counts are the expected lengths of the passes
// with this one component in the scene.
struct PassCase {
  const char* what;
  std::function<eng::Component*(eng::Node*)> add;
  size_t update, fixed, late;
};

class UpdatePasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(UpdatePasses, WalkOnlyComponentsWhoseHookOfThatKindDoesSomething) {
  eng::Engine engine;
  eng::HeadlessRunner run{engine, 0.05};  // at least one fixed step in every frame
  eng::Scene& scene = engine.GetScene();
  eng::Component* c = GetParam().add(scene.CreateNode("N"));
  // The second round repeats the counts after a disable and enable, which would show a component
  // that rejoined a pass twice or joined a wrong one.
  for (int round = 0; round < 2; ++round) {
    run.Step(2);
    // Counts enabled components whatever they override, so Still is included although no pass
    // walks it.
    EXPECT_EQ(scene.UpdatingCount(), 1u);
    EXPECT_EQ(scene.UpdateWalkCount(), GetParam().update) << "round " << round;
    EXPECT_EQ(scene.FixedWalkCount(), GetParam().fixed) << "round " << round;
    EXPECT_EQ(scene.LateWalkCount(), GetParam().late) << "round " << round;
    // Disabled it leaves every pass; enabled again it joins only the ones it has a hook for.
    c->SetEnabled(false);
    EXPECT_EQ(scene.UpdatingCount(), 0u);
    EXPECT_EQ(scene.UpdateWalkCount() + scene.FixedWalkCount() + scene.LateWalkCount(), 0u);
    c->SetEnabled(true);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Overrides, UpdatePasses,
    ::testing::Values(PassCase{"none", [](eng::Node* n) { return n->AddComponent<Still>(); }, 0, 0, 0},
                      PassCase{"update", [](eng::Node* n) { return n->AddComponent<Moves>(); }, 1, 0, 0},
                      PassCase{"fixed", [](eng::Node* n) { return n->AddComponent<Steps>(); }, 0, 1, 0},
                      PassCase{"late", [](eng::Node* n) { return n->AddComponent<Follows>(); }, 0, 0, 1},
                      PassCase{"all", [](eng::Node* n) { return n->AddComponent<Busy>(); }, 1, 1, 1},
                      PassCase{"inherited", [](eng::Node* n) { return n->AddComponent<Later>(); }, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(UpdatePasses, ComponentsLeavingAPassKeepTheOthersInOrder) {
  Journal journal;
  eng::Engine engine;
  eng::HeadlessRunner run{engine};
  eng::Scene& scene = engine.GetScene();
  eng::Node* n = scene.CreateNode("N");
  n->AddComponent<Recorder>(journal, "a");
  n->AddComponent<Still>();
  auto* b = n->AddComponent<Recorder>(journal, "b");
  n->AddComponent<Steps>();
  n->AddComponent<Recorder>(journal, "c");
  for (int i = 0; i < 3; ++i) run.Step();
  journal.clear();
  run.Step();
  EXPECT_THAT(journal, ElementsAre("a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                   "c.LateUpdate"));
  b->SetEnabled(false);
  b->SetEnabled(true);
  journal.clear();
  run.Step();
  EXPECT_THAT(journal, ElementsAre("a.Update", "c.Update", "b.Update", "a.LateUpdate",
                                   "c.LateUpdate", "b.LateUpdate"))
      << "enabled again, it updates after those that stayed";
}

}  // namespace passes
