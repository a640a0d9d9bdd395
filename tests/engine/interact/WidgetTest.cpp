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
  EXPECT_EQ(field->GetText(), "Bếp N") << "six characters kept, then the last taken back";
  EXPECT_FALSE(hint->ActiveSelf());
  events.OnKeyDown(Key::Enter);
  run.Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(text->GetText(), "Bếp N") << "no caret once the edit ended";

  Tap(CentreOf(node));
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
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(events.TextInputActive());
  EXPECT_EQ(events.Selected(), nullptr);
}

TEST_F(AnimatorTest, FlagsChooseWhichClipsPlay) {
  Node* figure = canvas->CreateChild("Thief");
  auto* anim = figure->AddComponent<Animator>();
  anim->clips = {{"idle", ClipKind::Bob, "", "run", "", 0, 0, 0, ""},
                 {"walk", ClipKind::Wiggle, "run", "", "", 0, 0, 0, ""},
                 {"steal", ClipKind::Squash, "", "", "steal", 0, 0, 0.5f, ""},
                 {"glow", ClipKind::Pulse, "", "", "", 0, 0, 0, ""}};
  EXPECT_EQ(anim->PlayingClipCount(), 2);  // idle and glow
  anim->SetBool("run", true);
  EXPECT_EQ(anim->PlayingClipCount(), 2);  // walk and glow
  EXPECT_TRUE(anim->IsPlaying("walk"));
  anim->SetTrigger("steal");
  EXPECT_EQ(anim->PlayingClipCount(), 3);
  run.RunSeconds(0.3);
  EXPECT_TRUE(anim->IsPlaying("steal"));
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
  EXPECT_NEAR(figure->AnchoredPosition().y, 20.0f, 2.0f);
  EXPECT_EQ(figure->AnchoredPosition().x, 100.0f);

  // A walk tween moves the node meanwhile: the bob rides on top of it.
  Tween::AnchorPosX(figure, 400, 1.0).SetEase(Ease::Linear);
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
  ASSERT_NE(group, nullptr);
  EXPECT_GT(group->Alpha(), 0.2f);
  EXPECT_LT(group->Alpha(), 0.8f);
  run.RunSeconds(0.3);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_EQ(balloon->LocalScale(), Vec3(1, 1, 1));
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
  EXPECT_NEAR(kids[2]->WorldRect().x, barRect.x + 10 + 100 + 20, 0.01f);
  EXPECT_NEAR(kids[2]->WorldRect().Center().y, barRect.Center().y, 0.01f);

  layout->childAlignment = LayoutAlignment::UpperRight;
  layout->fitWidth = true;
  run.Step();
  EXPECT_NEAR(bar->Size().x, 10 + 100 + 20 + 300 + 10, 0.01f);
  EXPECT_NEAR(kids[2]->WorldRect().x + 300, bar->WorldRect().x + bar->Size().x - 10, 0.01f);
  EXPECT_NEAR(kids[0]->WorldRect().y + 50, bar->WorldRect().y + 200, 0.01f);
}

TEST_F(ParticleTest, ABurstFliesOutAndIsGoneAfterItsLifetime) {
  Node* node = canvas->CreateChild("Coins");
  auto* burst = node->AddComponent<ParticleBurst>();
  burst->count = 8;
  burst->lifetime = 0.5f;
  burst->gravity = 0;
  burst->Play();
  EXPECT_EQ(node->ChildCount(), 8u);
  run.RunSeconds(0.25);
  for (size_t i = 0; i < node->ChildCount(); ++i) {
    Vec3 p = node->Child(i)->LocalPosition();
    EXPECT_GT(std::hypot(p.x, p.y), 50.0f) << "each particle moved away from the centre";
  }
  run.RunSeconds(0.3);
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_EQ(node->ChildCount(), 0u);
}

}  // namespace
}  // namespace eng
