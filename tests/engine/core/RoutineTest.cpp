/*
 * Checks when coroutine routines run, resume and end, using a component that notes the frame
 * number at chosen steps of its routines. The runner advances 1/60 s per frame, so a wait in
 * seconds turns into a frame number that can be compared exactly. Ending is observed from outside:
 * through flags set when a coroutine's frame is freed or its code goes on, and through the scene's
 * count of routines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"

namespace {

using ::testing::ElementsAre;

// Notes destruction of a routine's frame, so tests see the frame freed with its owner.
struct FrameProbe {
  explicit FrameProbe(bool& flag) : freed(flag) {}
  ~FrameProbe() { freed = true; }
  bool& freed;
};

class Waiter : public eng::Component {
 public:
  std::vector<int64_t> marks;  // frame numbers at which the routine passed a step
  int64_t Frame() const { return GetScene()->Clock().frame; }

  eng::Routine GameWait(double s) {
    co_await eng::Wait(s);
    marks.push_back(Frame());
  }
  eng::Routine RealWait(double s) {
    co_await eng::WaitRealtime(s);
    marks.push_back(Frame());
  }
  eng::Routine Frames(int n) {
    for (int i = 0; i < n; ++i) {
      marks.push_back(Frame());
      co_await eng::NextFrame();
    }
  }
  // Holds a reference, not a copy, so the test's flag must live as long as the routine waits.
  eng::Routine Until(const bool& flag) {
    co_await eng::WaitUntil([&flag] { return flag; });
    marks.push_back(Frame());
  }
  eng::Routine Inner() {
    co_await eng::Wait(0.5);
    marks.push_back(Frame());
  }
  eng::Routine Outer() {
    co_await Inner();
    co_await Inner();
    // A marker rather than a frame number: it shows that the outer routine went on after both
    // inner ones.
    marks.push_back(-1);
  }
  eng::Routine Probed(bool& freed, bool& reached) {
    // A local of the coroutine lives in its frame, so the probe is destroyed whether the routine
    // ends or is stopped; reached tells the two apart.
    FrameProbe probe(freed);
    co_await eng::Wait(1.0);
    reached = true;
  }
  eng::Routine Failing() {
    co_await eng::NextFrame();
    throw std::runtime_error("kitchen on fire");
  }
  eng::Routine ThrowingChild() {
    co_await eng::NextFrame();
    throw std::runtime_error("from the child");
  }
  eng::Routine CatchingParent() {
    try {
      co_await ThrowingChild();
    } catch (const std::runtime_error&) {
      marks.push_back(-2);
    }
  }
};

class Routines : public ::testing::Test {
 protected:
  eng::Engine engine;
  eng::HeadlessRunner run{engine};
  eng::Node* node = engine.GetScene().CreateNode("N");
  Waiter* w = node->AddComponent<Waiter>();
};

TEST_F(Routines, GameTimeWaitEndsOnTheFrameItsTimeIsReached) {
  w->StartRoutine(w->GameWait(1.5));
  // 1.5 s at 60 frames per second are 90 frames, so frame 89 must still be waiting.
  run.Step(89);
  EXPECT_TRUE(w->marks.empty());
  run.Step();
  EXPECT_THAT(w->marks, ElementsAre(90));
}

TEST_F(Routines, TimeScaleZeroHoldsGameTimeButNotRealTime) {
  engine.SetTimeScale(0.0);
  w->StartRoutine(w->GameWait(1.0));
  w->StartRoutine(w->RealWait(1.0));
  run.RunSeconds(3.0);
  EXPECT_THAT(w->marks, ElementsAre(60)) << "only the real-time wait ended";
  engine.SetTimeScale(1.0);
  run.RunSeconds(1.0);
  // The game-time wait stood still for all 180 frames at scale 0 and then needed its full second:
  // 180 + 60 = 240.
  EXPECT_THAT(w->marks, ElementsAre(60, 240));
}

TEST_F(Routines, NextFrameUntilAndNestedRoutines) {
  bool flag = false;
  w->StartRoutine(w->Frames(3));
  EXPECT_THAT(w->marks, ElementsAre(0)) << "a routine runs at once up to its first wait";
  run.Step(3);
  // The third step resumes the routine once more, but its loop is over and adds no mark.
  EXPECT_THAT(w->marks, ElementsAre(0, 1, 2));

  w->marks.clear();
  w->StartRoutine(w->Until(flag));
  run.Step(5);
  EXPECT_TRUE(w->marks.empty());
  flag = true;
  run.Step();
  EXPECT_THAT(w->marks, ElementsAre(9));

  w->marks.clear();
  w->StartRoutine(w->Outer());
  run.Step(60);
  // Started at frame 9, the first half second ends at 9 + 30 = 39 and the second at 69, and the
  // outer routine goes on in that same frame.
  EXPECT_THAT(w->marks, ElementsAre(39, 69, -1));
}

TEST_F(Routines, EndedWithItsComponentWithItsNodeOrByHandle) {
  bool freedA = false, reachedA = false, freedB = false, reachedB = false, freedC = false, reachedC = false;
  auto* b = node->AddComponent<Waiter>();
  eng::Node* other = engine.GetScene().CreateNode("Other");
  auto* c = other->AddComponent<Waiter>();
  w->StartRoutine(w->Probed(freedA, reachedA));
  eng::RoutineHandle hb = b->StartRoutine(b->Probed(freedB, reachedB));
  c->StartRoutine(c->Probed(freedC, reachedC));
  run.Step(10);

  w->Destroy();
  EXPECT_TRUE(freedA) << "the frame goes at once, before the component is freed";
  b->StopRoutine(hb);
  EXPECT_TRUE(freedB);
  EXPECT_FALSE(b->IsRoutineRunning(hb));
  other->SetActive(false);
  EXPECT_TRUE(freedC) << "deactivating the node ends its routines";
  run.RunSeconds(2.0);
  EXPECT_FALSE(reachedA || reachedB || reachedC);
  EXPECT_EQ(engine.GetScene().Routines().Count(), 0u);

  other->SetActive(true);
  eng::LogCapture log;
  other->SetActive(false);
  EXPECT_FALSE(c->StartRoutine(c->GameWait(1.0))) << "nothing starts on an inactive node";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Routine not started"));
}

TEST_F(Routines, RoutineStoppingItselfOrDestroyingItsNodeFinishesSafely) {
  // The flags live outside the component, which is gone by the time they are read.
  bool ranOn = false, resumed = false;
  struct SelfStopper : eng::Component {
    eng::Routine Run(bool& ranOn, bool& resumed) {
      co_await eng::NextFrame();
      // This covers the routine that is making the call. Its frame cannot be freed while its code
      // executes, so it goes on to the next co_await and ends there.
      StopAllRoutines();
      GetNode()->Destroy();
      ranOn = true;  // keeps running up to its next wait
      co_await eng::NextFrame();
      resumed = true;
    }
  };
  auto* s = engine.GetScene().CreateNode("S")->AddComponent<SelfStopper>();
  eng::Weak<SelfStopper> ref = s;
  s->StartRoutine(s->Run(ranOn, resumed));
  run.Step(3);
  EXPECT_TRUE(ranOn);
  EXPECT_FALSE(resumed) << "a stopped routine never resumes";
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.GetScene().Routines().Count(), 0u);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutineAndPropagatesToTheAwaitingOne) {
  eng::LogCapture log;
  w->StartRoutine(w->Failing());
  w->StartRoutine(w->CatchingParent());
  w->StartRoutine(w->GameWait(0.1));
  run.Step(10);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "kitchen on fire"));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "from the child"));
  // The parent catches its child's exception in frame 1, and the third routine waits on
  // undisturbed: 0.1 s is frame 6.
  EXPECT_THAT(w->marks, ElementsAre(-2, 6));
}

TEST_F(Routines, RepeatingCallsKeepTheirScheduleAndEndWhenCancelledOrDestroyed) {
  std::vector<int64_t> calls;
  eng::RoutineHandle h = w->InvokeRepeating([&] { calls.push_back(w->Frame()); }, 1.0, 0.5);
  int once = 0;
  w->Invoke([&] { ++once; }, 0.25);
  run.RunSeconds(2.0);
  // The first call comes after 1.0 s, the others 0.5 s apart: frames 60, 90 and 120.
  EXPECT_THAT(calls, ElementsAre(60, 90, 120));
  EXPECT_EQ(once, 1);

  node->SetActive(false);  // repeating calls go on while inactive
  run.RunSeconds(0.5);
  // The half second brings frame 150 and with it the fourth call. The single call ended at 0.25 s,
  // so the repeating one alone keeps IsInvoking true.
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_TRUE(w->IsInvoking());
  node->SetActive(true);

  w->CancelInvoke(h);
  EXPECT_FALSE(w->IsInvoking());
  run.RunSeconds(1.0);
  EXPECT_EQ(calls.size(), 4u);

  w->InvokeRepeating([&] { calls.push_back(0); }, 0.0, 0.1);
  run.Step(10);
  const size_t before = calls.size();
  EXPECT_GT(before, 4u);
  w->Destroy();
  run.RunSeconds(1.0);
  EXPECT_EQ(calls.size(), before);
}

}  // namespace
