/*
 * Exercises text input, clip animation, horizontal layout and particle bursts on a headless
 * engine, where time passes only when a test steps frames. Most expectations are worked out from
 * elapsed time: a clip of one cycle a second is at its top after a quarter second, and a timed
 * clip is gone once its duration is over. The animator tests also turn drawing off and on to check
 * that clocks run on while nodes stay at rest. One test reads the program-wide allocation counter
 * around a run of frames.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/interact/Animator.h"
#include "engine/interact/HorizontalLayoutGroup.h"
#include "engine/interact/InputField.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "tests/engine/interact/AllocationCount.h"
#include "tests/engine/interact/UiFixture.h"

namespace eng {
namespace {

using InputFieldTest = UiFixture;
using AnimatorTest = UiFixture;
using LayoutTest = UiFixture;
using ParticleTest = UiFixture;

TEST_F(InputFieldTest, TypingEditsUntilEnterOrAPressElsewhere) {
  Node* node = Box("Name", 100, 100, 600, 100);
  Node* label = node->CreateChild("Text");
  auto* text = label->AddComponent<Text>();
  Node* hint = node->CreateChild("Placeholder");
  auto* field = node->AddComponent<InputField>();
  field->textComponent = text;
  field->placeholder = hint;
  field->characterLimit = 6;
  std::vector<bool> keyboard;
  // Records each request to show or hide text input, so the last check can tell that both edits
  // opened and closed it once.
  events.SetTextInputHook([&](bool on) { keyboard.push_back(on); });
  std::vector<std::string> ended;
  field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
  run.Step();
  EXPECT_TRUE(hint->ActiveSelf());

  Tap(CentreOf(node));
  EXPECT_TRUE(field->IsFocused());
  events.OnTextInput("Bếp ");
  events.OnTextInput("Ngon lắm");
  events.OnKeyDown(Key::Backspace);
  run.Step();
  // "Bếp " is four characters, so only "Ng" of the second input fits, and Backspace then removes
  // the "g". The limit counts characters, not bytes: "ế" takes more than one byte in UTF-8.
  EXPECT_EQ(field->GetText(), "Bếp N") << "six characters kept, then the last taken back";
  EXPECT_FALSE(hint->ActiveSelf());
  events.OnKeyDown(Key::Enter);
  run.Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(text->GetText(), "Bếp N") << "no caret once the edit ended";

  Tap(CentreOf(node));
  // The line break is dropped and "!" is appended to the text kept from the first edit, giving
  // "Bếp N!", exactly six characters.
  events.OnTextInput("\n!");
  run.Step();
  Tap({900, 1800});  // nothing there: the edit ends all the same
  EXPECT_EQ(ended, (std::vector<std::string>{"Bếp N", "Bếp N!"}));
  EXPECT_EQ(keyboard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InputFieldTest, HidingAFieldWhileEditingEndsTheEdit) {
  Node* node = Box("Name", 100, 100, 600, 100);
  auto* field = node->AddComponent<InputField>();
  int ended = 0;
  field->onEndEdit.Add([&](const std::string&) { ++ended; });
  Tap(CentreOf(node));
  node->SetActive(false);
  // No frame is stepped after hiding the node: the edit has to end inside SetActive, and its
  // handler must run once.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(events.TextInputActive());
  EXPECT_EQ(events.Selected(), nullptr);
}

TEST_F(AnimatorTest, FlagsChooseWhichClipsPlay) {
  Node* figure = canvas->CreateChild("Thief");
  auto* anim = figure->AddComponent<Animator>();
  // After name and kind come the flag that must be on, the flag that must be off and the trigger;
  // the last four values are amount, timing, duration and target child. So "idle" plays while
  // "run" is off, "walk" while it is on, and "glow", with no condition, plays throughout.
  anim->clips = {{"idle", ClipKind::Bob, "", "run", "", 0, 0, 0, ""},
                 {"walk", ClipKind::Wiggle, "run", "", "", 0, 0, 0, ""},
                 {"steal", ClipKind::Squash, "", "", "steal", 0, 0, 0.5f, ""},
                 {"glow", ClipKind::Pulse, "", "", "", 0, 0, 0, ""}};
  EXPECT_EQ(anim->PlayingClipCount(), 2);  // idle and glow
  anim->SetBool("run", true);
  EXPECT_EQ(anim->PlayingClipCount(), 2);  // walk and glow
  EXPECT_TRUE(anim->IsPlaying("walk"));
  anim->SetTrigger("steal");
  // A triggered clip joins the clips already playing instead of replacing them: walk, glow and
  // steal make 3.
  EXPECT_EQ(anim->PlayingClipCount(), 3);
  run.RunSeconds(0.3);
  EXPECT_TRUE(anim->IsPlaying("steal"));
  // The total is now 0.6 s, past the clip's 0.5 s duration.
  run.RunSeconds(0.3);
  EXPECT_FALSE(anim->IsPlaying("steal")) << "a triggered clip plays once for its duration";
  EXPECT_EQ(anim->PlayingClipCount(), 2);
}

TEST_F(AnimatorTest, ClipsMoveAroundARestPoseThatOthersMayMove) {
  Node* figure = canvas->CreateChild("Guest");
  figure->SetAnchoredPosition({100, 0});
  auto* anim = figure->AddComponent<Animator>();
  anim->clips = {{"bob", ClipKind::Bob, "walk", "", "", 20, 1, 0, ""}};
  anim->SetBool("walk", true);
  run.RunSeconds(0.25);  // a quarter cycle: near the top
  // A bob follows a sine: 20 x sin(2 pi x 0.25) = 20. The tolerance allows for the clock being a
  // frame off.
  EXPECT_NEAR(figure->AnchoredPosition().y, 20.0f, 2.0f);
  EXPECT_EQ(figure->AnchoredPosition().x, 100.0f);

  // A walk tween moves the node meanwhile: the bob rides on top of it.
  Tween::AnchorPosX(figure, 400, 1.0).SetEase(Ease::Linear);
  // Longer than the one second tween, so x has settled at 400. The rest pose has to take in that
  // move; otherwise stopping the clip would pull the node back to 100.
  run.RunSeconds(1.1);
  EXPECT_NEAR(figure->AnchoredPosition().x, 400.0f, 0.01f);
  anim->SetBool("walk", false);
  run.Step(2);
  EXPECT_NEAR(figure->AnchoredPosition().x, 400.0f, 0.01f);
  EXPECT_NEAR(figure->AnchoredPosition().y, 0.0f, 0.01f) << "back at rest when the clip stops";
}

TEST_F(AnimatorTest, AFadeTriggerFadesTheTargetChildAndRestoresIt) {
  Node* balloon = canvas->CreateChild("Ballon");
  Node* body = balloon->CreateChild("Body");
  auto* anim = balloon->AddComponent<Animator>();
  anim->clips = {{"pop", ClipKind::Fade, "", "", "pop", 0, 0, 0.25f, "Body"}};
  anim->SetTrigger("pop");
  run.Step(8);  // about 0.13 s
  auto* group = body->GetComponent<CanvasGroup>();
  // The test added no CanvasGroup, so the animator must have put one on the target child. The
  // assert stops the test before a null pointer is used.
  ASSERT_NE(group, nullptr);
  EXPECT_GT(group->Alpha(), 0.2f);
  // Eight frames are a little over half of the 0.25 s duration. The wide bounds ask only that the
  // fade is partway, not that it follows a given curve.
  EXPECT_LT(group->Alpha(), 0.8f);
  run.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(balloon->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(AnimatorTest, LookedUpTargetsFlagsAndGroupsFollowChanges) {
  Node* figure = canvas->CreateChild("Cook");
  Node* head = figure->CreateChild("Head");
  auto* anim = figure->AddComponent<Animator>();
  anim->clips = {{"eat", ClipKind::Bob, "eat", "", "", 20, 1, 0, "Head"},
                 {"fade", ClipKind::Fade, "", "", "", 0.5f, 1, 0, ""}};
  run.RunSeconds(0.25);
  EXPECT_EQ(head->AnchoredPosition().y, 0.0f) << "a flag never set is off";
  anim->SetBool("eat", true);  // a flag first set after the clip was looked at
  run.RunSeconds(1.25);        // a cycle and a quarter: at the top
  EXPECT_NEAR(head->AnchoredPosition().y, 20.0f, 2.0f);

  // The head is replaced (a change of clothes): the new one nods, the old one is left alone.
  head->Destroy();
  // Same name, different node: the target is found by name, so a pointer remembered from the
  // destroyed head must not be used again.
  Node* newHead = figure->CreateChild("Head");
  // One whole cycle keeps the phase: the clip is now 2.25 s in and again at its top. The clock
  // must run on when the target changes, or this sum would not hold.
  run.RunSeconds(1.0);
  EXPECT_NEAR(newHead->AnchoredPosition().y, 20.0f, 2.0f);

  // The clip is pointed at the figure itself: the head rests, the figure nods.
  anim->clips[0].target = "";
  run.RunSeconds(1.0);
  // The node being left has to be put back at rest; otherwise it would stay frozen at the height
  // of its last frame.
  EXPECT_NEAR(newHead->AnchoredPosition().y, 0.0f, 0.01f);
  EXPECT_NEAR(figure->AnchoredPosition().y, 20.0f, 2.0f);

  // The fade made one transparency group on the figure and keeps to it.
  std::vector<CanvasGroup*> groups;
  figure->GetComponents(groups);
  ASSERT_EQ(groups.size(), 1u);
  groups[0]->Destroy();
  run.RunSeconds(0.25);
  // The vector still holds the pointer to the destroyed group, so it is emptied before the next
  // lookup.
  groups.clear();
  figure->GetComponents(groups);
  ASSERT_EQ(groups.size(), 1u) << "a new group once the old one is gone";
  EXPECT_LT(groups[0]->Alpha(), 0.9f);
}

TEST_F(AnimatorTest, WhileFramesAreNotDrawnClipsKeepTimeAndTriggersButMoveNothing) {
  Node* figure = canvas->CreateChild("Guest");
  figure->SetAnchoredPosition({100, 50});
  auto* anim = figure->AddComponent<Animator>();
  anim->clips = {{"walk", ClipKind::Bob, "walk", "", "", 20, 1, 0, ""},
                 {"pop", ClipKind::Squash, "", "", "pop", 0, 0, 0.5f, ""}};
  anim->SetBool("walk", true);
  run.RunSeconds(0.25);
  // Rest height 50 plus the full 20 of the bob at a quarter cycle.
  ASSERT_NEAR(figure->AnchoredPosition().y, 70.0f, 2.0f);

  engine.SetFramesDrawn(false);
  run.Step();
  // One undrawn frame is enough to take the offset off, leaving the exact rest position rather
  // than a near one.
  EXPECT_EQ(figure->AnchoredPosition(), Vec2(100, 50)) << "back at rest when drawing stops";
  anim->SetTrigger("pop");
  run.RunSeconds(0.25);
  EXPECT_EQ(figure->AnchoredPosition(), Vec2(100, 50));
  // The squash is playing by now, so a scale of exactly 1 shows that it too leaves the node alone
  // while nothing is drawn.
  EXPECT_EQ(figure->LocalScale(), Vec3(1, 1, 1));
  EXPECT_TRUE(anim->IsPlaying("walk"));
  EXPECT_TRUE(anim->IsPlaying("pop")) << "the trigger started its clip";
  run.RunSeconds(0.3);
  EXPECT_FALSE(anim->IsPlaying("pop")) << "and it ended on time";

  engine.SetFramesDrawn(true);
  run.RunSeconds(0.5);  // the walk's clock ran on: 1.3 s in, just past the top
  // The undrawn time has to count. With drawn time alone the clock would stand at 0.25 + 0.5 =
  // 0.75 s, the bottom of the swing, and y would be near 30 instead of about 69.
  EXPECT_NEAR(figure->AnchoredPosition().y, 50.0f + 20.0f * std::sin(2.0f * 3.14159265f * 1.3f), 3.0f);
}

TEST_F(AnimatorTest, UndrawnFramesCountFromTheMomentAFlagChangesOrAClipIsPlayed) {
  Node* figure = canvas->CreateChild("Guest");
  figure->SetAnchoredPosition({100, 50});
  auto* anim = figure->AddComponent<Animator>();
  anim->clips = {{"walk", ClipKind::Bob, "walk", "", "", 20, 1, 0, ""},
                 {"pop", ClipKind::Squash, "", "", "pop", 0, 0, 0.5f, ""}};
  engine.SetFramesDrawn(false);
  anim->SetBool("walk", true);
  run.RunSeconds(0.5);
  anim->SetBool("walk", false);  // the walk ends here and starts again from its beginning
  run.RunSeconds(0.2);
  // The walk's clock starts from 0 here. From this point 0.25 + 2.0 + 0.25 + 0.3 = 2.8 s pass
  // before drawing resumes.
  anim->SetBool("walk", true);
  run.RunSeconds(0.25);
  run.RunSeconds(2.0);
  anim->Play("pop");  // a played clip runs from now, not from the undrawn seconds before
  run.RunSeconds(0.25);
  // Pop is 0.25 s into its 0.5 s. Had the 2 undrawn seconds before Play been charged to it, it
  // would already be over.
  EXPECT_TRUE(anim->IsPlaying("pop"));
  EXPECT_EQ(anim->PlayingClipCount(), 2);
  run.RunSeconds(0.3);
  EXPECT_FALSE(anim->IsPlaying("pop"));
  EXPECT_EQ(anim->PlayingClipCount(), 1);

  engine.SetFramesDrawn(true);
  run.Step();  // the walk is 2.8 s and a frame in: 0.8 of its cycle, below the rest pose
  const float t = 2.8f + 1.0f / 60.0f;
  // At about 2.82 s the sine is near -0.91, so y is about 32. Keeping the first 0.5 s of walking
  // would shift the phase by half a cycle and give about 68, far outside the tolerance.
  EXPECT_NEAR(figure->AnchoredPosition().y, 50.0f + 20.0f * std::sin(2.0f * 3.14159265f * t), 2.0f);
}

TEST_F(AnimatorTest, SteadyFiguresAllocateNothingFrameAfterFrame) {
  // As the hall has them: walkers that stop and go, heads that nod, a swaying sign, a
  // spinning wheel, a pulsing button and a breathing fade.
  std::vector<Animator*> walkers;
  for (int i = 0; i < 35; ++i) {
    Node* figure = canvas->CreateChild("Figure");
    figure->CreateChild("Head");
    auto* anim = figure->AddComponent<Animator>();
    anim->clips = {{"walk", ClipKind::Bob, "walk", "", "", 7, 0.4f, 0, ""},
                   {"idle", ClipKind::Sway, "", "walk", "", 3, 2.4f, 0, ""},
                   {"eat", ClipKind::Bob, "eat", "", "", 4, 0.5f, 0, "Head"},
                   {"work", ClipKind::Wiggle, "work", "", "", 5, 0.35f, 0, ""}};
    // The remainders mix the flags: figures 0, 3, 6 and so on nod, and 0, 5, 10 and so on work, so
    // figures 0, 15 and 30 do both.
    anim->SetBool("eat", i % 3 == 0);
    anim->SetBool("work", i % 5 == 0);
    walkers.push_back(anim);
  }
  for (ClipKind kind : {ClipKind::Sway, ClipKind::Spin, ClipKind::Pulse, ClipKind::Fade, ClipKind::Squash}) {
    Node* n = Box("Prop", 10, 10, 50, 50);
    n->AddComponent<Animator>()->clips = {{"loop", kind, "", "", "", 0, 0, 0, ""}};
  }
  auto frames = [&](int count) {
    for (int f = 0; f < count; ++f) {
      run.Step();
      // Every 50 frames the walk flags are set so that neighbouring figures differ. Figure 0 walks
      // from f = 0, stands from 50 and walks again from 100; figure 1 does the opposite.
      if (f % 50 == 0)
        for (size_t i = 0; i < walkers.size(); ++i) walkers[i]->SetBool("walk", (f / 50 + i) % 2 == 0);
    }
  };
  // 120 frames take in the changes at f = 0, 50 and 100, so each figure has been in both states
  // before counting begins.
  frames(120);  // every figure has walked and stood: what a frame needs is in place
  const int64_t before = test::AllocationsSoFar();
  frames(600);
  // The counter covers the whole program, so the engine's own frame work has to be free of
  // allocations as well, not just the animators. The 600 frames include further walk changes,
  // which must not allocate either.
  EXPECT_EQ(test::AllocationsSoFar() - before, 0);
}

TEST_F(LayoutTest, ChildrenLineUpLeftToRightAndInactiveOnesLeaveNoGap) {
  Node* bar = Box("Bar", 0, 0, 1000, 200);
  auto* layout = bar->AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->padding = {10, 10, 0, 0};
  layout->childAlignment = LayoutAlignment::MiddleLeft;
  std::vector<Node*> kids;
  for (float w : {100.0f, 200.0f, 300.0f}) {
    Node* k = bar->CreateChild("Item");
    k->SetSizeDelta({w, 50});
    kids.push_back(k);
  }
  kids[1]->SetActive(false);
  run.Step();
  const Rect barRect = bar->WorldRect();
  EXPECT_NEAR(kids[0]->WorldRect().x, barRect.x + 10, 0.01f);
  // Left padding 10, first child 100, one spacing of 20: the third child starts at 130. Had the
  // hidden one kept its place, it would start at 350.
  EXPECT_NEAR(kids[2]->WorldRect().x, barRect.x + 10 + 100 + 20, 0.01f);
  EXPECT_NEAR(kids[2]->WorldRect().Center().y, barRect.Center().y, 0.01f);

  layout->childAlignment = LayoutAlignment::UpperRight;
  layout->fitWidth = true;
  run.Step();
  // The bar shrinks from 1000 to 440 to fit both paddings, the two active children and the single
  // spacing between them.
  EXPECT_NEAR(bar->Size().x, 10 + 100 + 20 + 300 + 10, 0.01f);
  EXPECT_NEAR(kids[2]->WorldRect().x + 300, bar->WorldRect().x + bar->Size().x - 10, 0.01f);
  // World y points up, so y + 50 is the child's top edge and y + 200 the bar's. They meet because
  // the alignment is upper and the top padding is 0; the bar's height is not fitted.
  EXPECT_NEAR(kids[0]->WorldRect().y + 50, bar->WorldRect().y + 200, 0.01f);
}

TEST_F(ParticleTest, ABurstFliesOutAndIsGoneAfterItsLifetime) {
  Node* node = canvas->CreateChild("Coins");
  auto* burst = node->AddComponent<ParticleBurst>();
  burst->count = 8;
  burst->lifetime = 0.5f;
  // Without gravity, the distance from the centre measured below comes from the launch alone.
  burst->gravity = 0;
  burst->Play();
  // The particles are child nodes made inside Play, before any frame runs.
  EXPECT_EQ(node->ChildCount(), 8u);
  run.RunSeconds(0.25);
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    Vec3 p = node->Child(i)->LocalPosition();
    EXPECT_GT(std::hypot(p.x, p.y), 50.0f) << "each particle moved away from the centre";
  }
  // 0.55 s in total exceeds the 0.5 s lifetime. The particle nodes must be gone as well as the
  // burst stopped, or repeated bursts would pile up children.
  run.RunSeconds(0.3);
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_EQ(node->ChildCount(), 0u);
}

}  // namespace
}  // namespace eng
