// The timer service through the application's frame fan-out, on frames of exactly 1/8 s so
// that accumulated times are exact.
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/timer/Timer.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// An eighth is a power of two, so sums of it carry no rounding. Eight steps make one second, which
// is why step counts are written as 8 * seconds.
constexpr double kFrame = 0.125;

// Adds timers and then steps the application, so the service is driven as in a running game and
// not called directly. Callbacks record into locals of the test, and Timer::Count() shows whether
// finished timers have left the service.
class TimerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    run().SetFrameSeconds(kFrame);
  }
  // Game time at the current frame.
  double Now() { return engine().GameTime(); }
};

TEST_F(TimerTest, OneShotFiresInTheFrameItsTimeIsReachedThenLeaves) {
  std::vector<double> fired;
  Timer::DelayCallBack(2.5, [&] { fired.push_back(Now()); });
  // Nineteen frames of 0.125 s stop one frame short of 2.5 s; the twentieth reaches it exactly.
  run().Step(19);  // 2.375 s
  EXPECT_TRUE(fired.empty());
  run().Step(1);  // 2.5 s
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_DOUBLE_EQ(fired[0], 2.5);
  EXPECT_EQ(Timer::Count(), 0u);
  // Five more seconds, two further intervals, in which a timer that had stayed would fire again.
  run().Step(40);
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TimerTest, RepeatCountsFireThatManyTimesOneIntervalApart) {
  struct Case {
    int repeatCount;
    // Counts 0 and 1 both mean a single firing; from there on the count is the number of firings.
    size_t firings;
  } cases[] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("repeatCount " + std::to_string(c.repeatCount));
    std::vector<double> at;
    // Game time runs on from row to row, so firings are measured from the moment the timer was
    // added. A count of 3 gives 1, 2 and 3 s.
    const double start = Now();
    Timer::AddTimer(1.0, false, c.repeatCount, "r", [&](const TimerArgs&) { at.push_back(Now() - start); });
    run().Step(8 * 10);  // 10 s
    ASSERT_EQ(at.size(), c.firings);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_DOUBLE_EQ(at[i], 1.0 * static_cast<double>(i + 1));
    EXPECT_EQ(Timer::Count(), 0u);
  }
}

// At 60 frames a second the frame times do not add up exactly; a timer still fires on the
// frame its time is reached, as a routine's wait does.
TEST_F(TimerTest, AtSixtyFramesASecondATimerFiresOnTheFrameItsTimeIsReached) {
  const struct {
    double seconds;
    int frame;  // the frame it fires on
  } cases[] = {{1.0, 60}, {0.1, 6}, {1.5, 90}, {2.0, 120}, {10.0, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // Zero stands for "not fired yet", so frames are numbered from 1: the counter goes up before
    // the step, and the callback reads the number of the frame it runs in.
    int firedOn = 0, frame = 0;
    Timer::DelayCallBack(c.seconds, [&] { firedOn = frame; });
    run().SetFrameSeconds(1.0 / 60);
    // Giving up at twice the expected frame turns a timer that never fires into a failed check
    // instead of an endless loop.
    while (firedOn == 0 && frame < 2 * c.frame) {
      ++frame;
      run().Step(1);
    }
    EXPECT_EQ(firedOn, c.frame);
  }
}

TEST_F(TimerTest, NegativeRepeatFiresUntilDestroyed) {
  int n = 0;
  TimerEventPtr t = Timer::AddTimer(0.5, false, -1, "forever", [&](const TimerArgs&) { ++n; });
  run().Step(8 * 10);
  // Ten seconds at one firing each 0.5 s.
  EXPECT_EQ(n, 20);
  Timer::DestoryTimer(t, false);
  run().Step(8 * 10);
  EXPECT_EQ(n, 20);
  // The handle keeps the timer readable after it has left the service.
  EXPECT_FALSE(t->IsLive());
}

TEST_F(TimerTest, DestroyWithCallbackFiresOnceMoreAndWithoutIsSilent) {
  int withCallBack = 0, without = 0;
  TimerEventPtr a = Timer::DelayCallBack(5.0, [&] { ++withCallBack; });
  TimerEventPtr b = Timer::DelayCallBack(5.0, [&] { ++without; });
  run().Step(8);
  // Destroyed at 1 s, well before the 5 s are up. The callback runs inside this call, so its count
  // is checked before another step.
  Timer::DestoryTimer(a, true);
  Timer::DestoryTimer(b, false);
  EXPECT_EQ(withCallBack, 1);
  EXPECT_EQ(without, 0);
  // Runs past the original due time, to show that neither timer is still waiting.
  run().Step(8 * 10);
  EXPECT_EQ(withCallBack, 1);
  EXPECT_EQ(without, 0);
  EXPECT_EQ(Timer::Count(), 0u);

  eng::LogCapture log;
  Timer::DestoryTimer(a, true);  // no longer live: logged, callback not run
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "timer destory not exist -> " + a->m_timerName));
  EXPECT_EQ(withCallBack, 1);
}

// The outer timer is due on the eighth and last frame stepped, so the inner one is seen only if
// the walk over the timers also reaches entries added while it is under way.
TEST_F(TimerTest, ACallbackAddingAZeroIntervalTimerSeesItFireInTheSameFrame) {
  std::vector<std::string> order;
  int64_t innerFrame = -1, outerFrame = -1;
  Timer::DelayCallBack(1.0, [&] {
    order.push_back("outer");
    outerFrame = engine().FrameCount();
    Timer::DelayCallBack(0.0, [&] {
      order.push_back("inner");
      innerFrame = engine().FrameCount();
    });
  });
  run().Step(8);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
  EXPECT_EQ(innerFrame, outerFrame);
  EXPECT_EQ(Timer::Count(), 0u);
}

TEST_F(TimerTest, AThrowingCallbackIsLoggedWithItsNameAndTheOthersRunOn) {
  eng::LogCapture log;
  int after = 0, repeats = 0;
  Timer::AddTimer(1.0, false, 0, "boom", [](const TimerArgs&) { throw std::runtime_error("kaput"); });
  // Fires at 0.5, 1.0, 1.5 and 2.0 s. At 1.0 s both this and the timer above throw, and the one
  // added after them must still run in that frame.
  Timer::AddTimer(0.5, false, 4, "again", [&](const TimerArgs&) {
    ++repeats;
    throw std::runtime_error("again");
  });
  Timer::DelayCallBack(1.0, [&] { ++after; });
  run().Step(8 * 3);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "boom回调kaput"));
  EXPECT_EQ(after, 1);
  EXPECT_EQ(repeats, 4);  // a repeating timer counts a firing that threw
  EXPECT_EQ(Timer::Count(), 0u);
}

// No frame is stepped here, so timers leave only by being destroyed. Names need not be unique:
// lookup and destruction by name both take the first match, which leaves the 2 s timer as the one
// counted at the end.
TEST_F(TimerTest, LookupByNameFindsTheFirstLiveOneAndRaisesForAnUnknownName) {
  TimerEventPtr first = Timer::AddTimer(1.0, false, 0, "same", nullptr);
  Timer::AddTimer(2.0, false, 0, "same", nullptr);
  EXPECT_EQ(Timer::GetTimer("same"), first);
  try {
    Timer::GetTimer("nobody");
    FAIL() << "no error raised";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Get Timer  Exception not find ->nobody<-");
  }
  EXPECT_THROW(Timer::DestoryTimer(std::string("nobody"), false), std::runtime_error);
  Timer::DestoryTimer(std::string("same"), false);
  EXPECT_FALSE(first->IsLive());
  EXPECT_EQ(Timer::Count(), 1u);
}

TEST_F(TimerTest, UnnamedTimersGetDistinctNumericNames) {
  TimerEventPtr a = Timer::DelayCallBack(1.0, TimerAction());
  TimerEventPtr b = Timer::DelayCallBack(1.0, TimerAction());
  EXPECT_FALSE(a->m_timerName.empty());
  EXPECT_NE(a->m_timerName, b->m_timerName);
  // An empty name would pass this check too, hence the separate one above.
  EXPECT_EQ(a->m_timerName.find_first_not_of("0123456789"), std::string::npos);
}

TEST_F(TimerTest, GameTimeStandsStillAtTimeScaleZeroRealTimeDoesNot) {
  int game = 0, real = 0;
  Timer::DelayCallBack(1.0, false, [&] { ++game; });
  // The flag selects real time. Both timers last 1 s, so over three seconds at time scale 0 only
  // this one comes due.
  Timer::DelayCallBack(1.0, true, [&] { ++real; });
  engine().SetTimeScale(0);
  run().Step(8 * 3);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine().SetTimeScale(1);
  // The other timer gained nothing while time stood still and needs its full eight frames now.
  run().Step(8);
  EXPECT_EQ(game, 1);
}

TEST_F(TimerTest, ACallbackDestroyingTimersDuringTheWalkLeavesEveryOtherOneVisitedOnce) {
  std::vector<std::string> fired;
  TimerEventPtr early =
      Timer::AddTimer(1.0, false, -1, "early", [&](const TimerArgs&) { fired.push_back("early"); });
  TimerEventPtr self;
  // The handle is declared beforehand because the callback captures it by reference; it is
  // assigned long before the first firing. Removing this entry and an earlier one in mid-walk
  // would shift the later ones in a plain list, so that "late" could be skipped or run twice.
  self = Timer::AddTimer(1.0, false, -1, "self", [&](const TimerArgs&) {
    fired.push_back("self");
    Timer::DestoryTimer(self, false);
    Timer::DestoryTimer(early, false);
  });
  Timer::AddTimer(1.0, false, -1, "late", [&](const TimerArgs&) { fired.push_back("late"); });
  run().Step(8);
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "self", "late"}));
  run().Step(8);
  // In the next second only "late" is left to fire.
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "self", "late", "late"}));
  EXPECT_EQ(Timer::Count(), 1u);
}

TEST_F(TimerTest, ATimerWhoseOwnerIsGoneIsDroppedWithoutFiring) {
  eng::Node* owner = scene().CreateNode("Owner");
  int n = 0;
  Timer::DelayCallBack(1.0, [&] { ++n; })->SetOwner(owner);
  // The owner goes before the timer is due. The check comes at 2 s, and the count of 0 shows that
  // the timer was removed and not merely silenced.
  owner->Destroy();
  run().Step(16);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(Timer::Count(), 0u);
}

TEST_F(TimerTest, TheArgumentsReachTheCallback) {
  int seen = 0;
  // any_cast needs the exact stored type, here int. A mismatch would throw inside the callback and
  // leave the value at 0.
  Timer::DelayCallBack(0.25, [&](const TimerArgs& args) { seen = std::any_cast<int>(args.at(0)); }, {42});
  run().Step(2);
  EXPECT_EQ(seen, 42);
}

}  // namespace
