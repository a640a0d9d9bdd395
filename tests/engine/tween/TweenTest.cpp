/*
 * Runs tweens frame by frame on a headless engine and checks values, callbacks and lifetimes at
 * exact frames. The runner advances 60 frames per simulated second, so Step(30) is half a second
 * and a one-second tween ends on its 60th frame. Tests start a tween on a node or component, step
 * the engine, then read the target, the handle or a callback counter. Between them they cover
 * easing, loops, delay, time scale, early endings, destroyed targets and the text, number and
 * shake helpers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"

namespace {

using ::testing::ElementsAre;

// The members are built in order: run and node both need the engine. The journal comes first and
// so outlives the engine, whose tweens may hold callbacks that write to it.
class Tweens : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  eng::Engine engine;
  eng::HeadlessRunner run{engine};
  eng::Node* node = engine.GetScene().CreateNode("N");
  float X() const { return node->AnchoredPosition().x; }
};

struct EaseCase {
  eng::Ease ease;
  double atHalf;  // reference value of the curve at t = 0.5
};

// Joins the engine fixture with one EaseCase for each run of the test.
class EaseTable : public Tweens, public ::testing::WithParamInterface<EaseCase> {};

// The tween goes from 0 to 100, so the position at frame 30 is a hundred times the curve's halfway
// value: InQuad gives 25, and OutBack overshoots to about 108.77.
TEST_P(EaseTable, HalfwayValueEndValueAndCompletionOnTheLastFrame) {
  const EaseCase k = GetParam();
  int completions = 0;
  float atCompletion = 0;
  eng::Tween::AnchorPosX(node, 100.0f, 1.0).SetEase(k.ease).OnComplete([&] {
    ++completions;
    // Records the position as the callback sees it, which a check after the step could not tell
    // apart from a value set later.
    atCompletion = X();
  });
  run.Step(30);
  EXPECT_NEAR(X(), 100.0 * k.atHalf, 1e-3) << eng::EaseName(k.ease);
  // Brings the total to 59 frames, one short of the end.
  run.Step(29);
  EXPECT_EQ(completions, 0) << "not before its time";
  run.Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(atCompletion, 100.0f) << "the exact end value is set before the callback";
  // Runs on past the end to show that completion fires once, the value holds and the runner has
  // let go of the tween.
  run.Step(30);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(X(), 100.0f);
  EXPECT_EQ(eng::TweenRunner::Of(engine).LiveCount(), 0u);
}

// The In and Out values of a curve add up to 1, as in 0.234375 and 0.765625 for bounce, and the
// InOut curves all pass through 0.5. The ease name becomes part of the test name, so it must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseTable,
    ::testing::Values(EaseCase{eng::Ease::Linear, 0.5}, EaseCase{eng::Ease::InQuad, 0.25},
                      EaseCase{eng::Ease::OutQuad, 0.75}, EaseCase{eng::Ease::InOutQuad, 0.5},
                      EaseCase{eng::Ease::InCubic, 0.125}, EaseCase{eng::Ease::OutCubic, 0.875},
                      EaseCase{eng::Ease::InSine, 1.0 - std::sqrt(0.5)},
                      EaseCase{eng::Ease::OutSine, std::sqrt(0.5)}, EaseCase{eng::Ease::InOutSine, 0.5},
                      EaseCase{eng::Ease::InBack, -0.0876975}, EaseCase{eng::Ease::OutBack, 1.0876975},
                      EaseCase{eng::Ease::InOutBack, 0.5}, EaseCase{eng::Ease::InElastic, -0.015625},
                      EaseCase{eng::Ease::OutElastic, 1.015625}, EaseCase{eng::Ease::InOutElastic, 0.5},
                      EaseCase{eng::Ease::InBounce, 0.234375}, EaseCase{eng::Ease::OutBounce, 0.765625},
                      EaseCase{eng::Ease::InOutBounce, 0.5}),
    [](const auto& info) { return std::string(eng::EaseName(info.param.ease)); });

TEST(EaseNames, RoundTripAndRejectUnknown) {
  // Relies on the enum being consecutive with InOutBounce last; an ease added after it would go
  // untested until this bound is moved.
  for (int i = 0; i <= static_cast<int>(eng::Ease::InOutBounce); ++i) {
    const auto e = static_cast<eng::Ease>(i);
    eng::Ease back = eng::Ease::Linear;
    EXPECT_TRUE(eng::ParseEase(eng::EaseName(e), back));
    EXPECT_EQ(back, e);
  }
  eng::Ease untouched = eng::Ease::OutBounce;
  // A spelling in lower case is refused, and a failed parse must leave the output argument alone.
  EXPECT_FALSE(eng::ParseEase("outbounce", untouched));
  EXPECT_EQ(untouched, eng::Ease::OutBounce);
}

// The short tween ends at frame 30 and starts the chained one from its callback. That one needs 15
// frames, 31 to 45, so it is still running at frame 44. The long one ends at frame 60.
TEST_F(Tweens, CompletionsRunInTimeOrderAndChainedTweensStartNextFrame) {
  eng::Node* other = engine.GetScene().CreateNode("O");
  eng::Tween::AnchorPosX(node, 10.0f, 1.0).OnComplete([&] { journal.push_back("long"); });
  eng::Tween::AnchorPosY(other, 10.0f, 0.5).OnComplete([&] {
    journal.push_back("short");
    eng::Tween::Scale(other, 2.0f, 0.25).SetEase(eng::Ease::Linear).OnComplete([&] {
      journal.push_back("chained");
    });
  });
  run.Step(30);
  EXPECT_THAT(journal, ElementsAre("short"));
  run.Step(14);
  EXPECT_THAT(journal, ElementsAre("short"));
  run.Step();  // 0.25 s after the short one ended
  EXPECT_THAT(journal, ElementsAre("short", "chained"));
  EXPECT_EQ(other->LocalScale(), (eng::Vec3{2, 2, 1}));
  run.Step(15);
  EXPECT_THAT(journal, ElementsAre("short", "chained", "long"));
}

// Starts a tween from its Update, as windows do from their handlers.
struct Starter : eng::Component {
  // Minus one means not yet; Update also uses it to start the tween only once.
  int64_t startedAt = -1, doneAt = -1;
  void Update() override {
    if (startedAt >= 0) return;
    startedAt = GetScene()->Clock().frame;
    eng::Tween::Float(GetNode(), 0.0f, 0.3f, 0.6, [](float) {}).OnComplete([this] {
      doneAt = GetScene()->Clock().frame;
    });
  }
};

TEST_F(Tweens, TweenStartedDuringAFrameRunsItsFullLengthFromThatFrame) {
  run.Step(5);
  auto* s = node->AddComponent<Starter>();
  run.RunSeconds(1.0);
  EXPECT_EQ(s->startedAt, 6);
  EXPECT_EQ(s->doneAt, 6 + 36) << "0.6 s after it was made, not one frame early";
}

// With two loops the value is 100 at frame 60, 75 at frame 75 and back to 0 at frame 120. The
// callback counts once for the whole run, not once for each loop.
TEST_F(Tweens, YoyoLoopsPlayBackAndEndWhereTheLoopCountSays) {
  int done = 0;
  eng::Tween::AnchorPosX(node, 100.0f, 1.0)
      .SetEase(eng::Ease::Linear)
      .SetLoops(2, eng::LoopType::Yoyo)
      .OnComplete([&] { ++done; });
  run.Step(60);
  EXPECT_FLOAT_EQ(X(), 100.0f);
  run.Step(15);
  EXPECT_NEAR(X(), 75.0f, 1e-3) << "on its way back";
  run.Step(45);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_EQ(done, 1);

  eng::Node* odd = engine.GetScene().CreateNode("Odd");
  // Three passes go forth, back and forth again, so an odd count ends on the target value.
  eng::Tween::AnchorPosX(odd, 100.0f, 1.0).SetLoops(3, eng::LoopType::Yoyo);
  run.RunSeconds(4.0);
  EXPECT_FLOAT_EQ(odd->AnchoredPosition().x, 100.0f);

  eng::Node* restart = engine.GetScene().CreateNode("Restart");
  eng::Tween::AnchorPosX(restart, 100.0f, 1.0).SetEase(eng::Ease::Linear).SetLoops(3);
  // 90 frames are one and a half loops: the second pass began again at 0 and is halfway.
  run.Step(90);
  EXPECT_NEAR(restart->AnchoredPosition().x, 50.0f, 1e-3) << "a restart loop jumps back to the start";
}

TEST_F(Tweens, EndlessYoyoNeverCompletesUntilAskedTo) {
  int done = 0;
  auto h = eng::Tween::Scale(node, 1.2f, 0.3).SetLoops(-1, eng::LoopType::Yoyo).OnComplete([&] { ++done; });
  run.RunSeconds(10.0);
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(done, 0);
  // Complete goes to the end value of 1.2 wherever the yoyo happens to be, and fires the callback
  // that endless looping never reaches.
  h.Complete();
  EXPECT_EQ(node->LocalScale(), (eng::Vec3{1.2f, 1.2f, 1.0f}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.IsActive());
}

// At frame 60 the delay has used 0.5 s and the tween is halfway from 50 to 100, which is 75. A
// start value read at creation would give 50 instead.
TEST_F(Tweens, DelayReadsTheStartValueWhenItEnds) {
  eng::Tween::AnchorPosX(node, 100.0f, 1.0).SetEase(eng::Ease::Linear).SetDelay(0.5);
  run.Step(15);
  EXPECT_EQ(X(), 0.0f);
  node->SetAnchoredPositionX(50.0f);  // moved during the delay
  run.Step(45);                       // delay over, 0.5 s into the tween
  EXPECT_NEAR(X(), 75.0f, 1e-3);
}

TEST_F(Tweens, TimeScaleZeroFreezesGameTimeTweensOnly) {
  eng::Node* ui = engine.GetScene().CreateNode("UI");
  eng::Tween::AnchorPosX(node, 100.0f, 1.0);
  eng::Tween::AnchorPosX(ui, 100.0f, 1.0).SetIgnoreTimeScale();
  // Set after both tweens exist, so the scale acts on running tweens. Frames still advance, and
  // only the tween that ignores the scale reaches its end.
  engine.SetTimeScale(0.0);
  run.RunSeconds(1.0);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(ui->AnchoredPosition().x, 100.0f);
}

TEST_F(Tweens, KillCompletePauseAndPlay) {
  int done = 0;
  auto h = eng::Tween::AnchorPosX(node, 100.0f, 1.0).SetEase(eng::Ease::Linear).OnComplete([&] { ++done; });
  run.Step(30);
  h.Pause();
  // The paused half second must not count: after Play, 15 more frames lead from 50 to 75.
  run.Step(30);
  EXPECT_NEAR(X(), 50.0f, 1e-3);
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  run.Step(15);
  EXPECT_NEAR(X(), 75.0f, 1e-3);
  h.Kill();
  run.Step(60);
  EXPECT_NEAR(X(), 75.0f, 1e-3) << "a killed tween leaves the value where it was";
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(h.IsActive());
  h.Complete();  // no effect on a dead tween
  EXPECT_EQ(done, 0);

  auto c = eng::Tween::AnchorPosY(node, 40.0f, 5.0).OnComplete([&] { ++done; });
  c.Complete();
  EXPECT_EQ(node->AnchoredPosition().y, 40.0f) << "completes at once, before it ever ran";
  EXPECT_EQ(done, 1);

  eng::Tween::AnchorPosX(node, 0.0f, 1.0);
  eng::Tween::Rotate(node, 90.0f, 1.0).OnComplete([&] { ++done; });
  // The tweens killed and completed above no longer count, leaving the two just made.
  EXPECT_EQ(eng::Tween::CountOn(node), 2);
  // Passing true finishes the tweens instead of dropping them, so both end values are set. Only
  // the rotation has a callback, which takes done from 1 to 2.
  EXPECT_EQ(eng::Tween::KillAll(node, true), 2);
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(node->LocalRotation(), 90.0f);
  EXPECT_EQ(done, 2);
}

// A widget-like component whose value a tween sets through a setter bound to it.
struct Fill : eng::Component {
  float amount = 0.0f;
};

// The getter and setter hold a raw pointer to the component, so they are valid only while the node
// lives. Binding the tween to the node is what stops the calls in time.
TEST_F(Tweens, TweenWhoseTargetIsDestroyedStopsSilently) {
  auto* fill = node->AddComponent<Fill>();
  int setterCalls = 0, done = 0;
  auto h = eng::Tween::To<float>(
               node, [fill] { return fill->amount; },
               [fill, &setterCalls](const float& v) {
                 ++setterCalls;
                 fill->amount = v;  // would touch freed memory if called after the node is gone
               },
               1.0f, 1.0)
               .OnComplete([&] { ++done; });
  run.Step(30);
  const int before = setterCalls;
  EXPECT_GT(before, 0);
  node->Destroy();
  EXPECT_FALSE(h.IsActive()) << "dead from the moment its target is destroyed";
  run.Step(60);
  EXPECT_EQ(setterCalls, before);
  EXPECT_EQ(done, 0);
  // Neither call may revive the tween or fire its callback once the target is gone.
  h.Complete();
  h.Kill(true);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(eng::TweenRunner::Of(engine).LiveCount(), 0u);
  EXPECT_FALSE(eng::Tween::AnchorPosX(nullptr, 1.0f, 1.0)) << "no target, no tween";
}

// Here the target is the component, not its node, so destroying the component alone must end the
// tween. The setter ran once in each of the first 10 frames and never after.
TEST_F(Tweens, TweenBoundToAWidgetDiesWithTheWidgetAlone) {
  auto* fill = node->AddComponent<Fill>();
  int calls = 0;
  auto h = eng::Tween::To<float>(
      static_cast<eng::Component*>(fill), [fill] { return fill->amount; },
      [fill, &calls](const float& v) {
        ++calls;
        fill->amount = v;
      },
      1.0f, 1.0);
  run.Step(10);
  fill->Destroy();  // the node lives on
  run.Step(60);
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(Tweens, TypedTextCountsCharactersNotTagsAndRendersOnlyOnChange) {
  // 25 visible characters (two of them Chinese, inside a colour tag): ten per second.
  const std::string text = "Hello, <color=#FF6200>食堂</color> chef, enjoy it!";
  std::vector<std::string> shown;
  auto h = eng::Tween::TypeText(node, text, 2.5, [&](const std::string& s) { shown.push_back(s); });
  // Seven characters are due at 0.7 s, which is all the text before the tag.
  run.Step(42);  // 0.7 s
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "Hello, ");
  run.Step(6);  // 0.8 s: the cut falls inside the tag, which is closed for the renderer
  EXPECT_EQ(shown.back(), "Hello, <color=#FF6200>食</color>");
  // Ten characters are due: seven, the two inside the tag and the space after it. The tag itself
  // takes no time.
  run.Step(12);  // 1.0 s
  EXPECT_EQ(shown.back(), "Hello, <color=#FF6200>食堂</color> ");
  EXPECT_LE(shown.size(), 11u) << "one call per new character (and the empty start), not one per frame";
  EXPECT_TRUE(h.IsActive());
  h.Complete();
  EXPECT_EQ(shown.back(), text);
  EXPECT_FALSE(h.IsActive());
}

// The count covers 60 numbers in 30 frames, so some are skipped. What is promised is a strictly
// rising sequence that ends on 160.
TEST_F(Tweens, CountingNumbersEndExactlyAndNeverRepeatAValue) {
  std::vector<int64_t> values;
  eng::Tween::Count(node, 100, 160, 0.5, [&](int64_t v) { values.push_back(v); });
  run.RunSeconds(1.0);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back(), 160);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]);
}

TEST_F(Tweens, ShakeStaysWithinStrengthAndEndsWhereItBegan) {
  node->SetAnchoredPosition({30, 40});
  float farthest = 0.0f;
  bool ended = false;
  eng::Tween::Shake(node, 0.5, 30.0f, 10, 90.0f, true)
      .OnUpdate([&] {
        // Measured after each update, because the final position alone says nothing about how far
        // the shake went.
        farthest = std::max(farthest, eng::Vec2::Distance(node->AnchoredPosition(), {30, 40}));
      })
      .OnComplete([&] { ended = true; });
  run.RunSeconds(0.6);
  EXPECT_TRUE(ended);
  // The lower bound makes sure the node really moved; without it, a shake that did nothing would
  // pass.
  EXPECT_GT(farthest, 5.0f);
  EXPECT_LE(farthest, 30.0f + 1e-3f);
  EXPECT_EQ(node->AnchoredPosition(), (eng::Vec2{30, 40}));
}

}  // namespace
