/*
 * Plays one pooled tip. ShowTip clears the scale, alpha and position left by an earlier use, pops
 * the tip in and starts Sequence, which waits, lifts and fades it, then calls Tips::Remove.
 * OnRecycle stops the routine and the tweens so that none of them runs on into the next use.
 */
#include "framework/tips/TipItem.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/tips/Tips.h"

eng::Node* TipItem::ItemRect() const { return itemRect ? itemRect.Get() : GetNode(); }

void TipItem::ShowTip(const std::string& text) {
  if (eng::Text* t = tipText.Get()) t->SetText(text);
  eng::Node* fly = flyRect ? flyRect.Get() : GetNode();
  eng::Tween::KillAll(fly);
  fly->SetLocalScale(eng::Vec3{0.5f, 0.5f, 1.0f});
  eng::Tween::Scale(fly, 1.0f, 0.1).SetEase(eng::Ease::OutQuad);
  if (eng::CanvasGroup* g = canvasGroup.Get()) {
    eng::Tween::KillAll(g->GetNode());
    g->SetAlpha(1.0f);
  }
  fly->SetAnchoredPosition({0, 0});
  StopRoutine(sequence_);
  sequence_ = StartRoutine(Sequence());
}

eng::Routine TipItem::Sequence() {
  co_await eng::Wait(1.0);
  eng::Node* fly = flyRect ? flyRect.Get() : GetNode();
  eng::Tween::AnchorPosY(fly, fly->AnchoredPosition().y + 80.0f, 0.2).SetEase(eng::Ease::Linear);
  if (eng::CanvasGroup* g = canvasGroup.Get())
    eng::WidgetTweens::Fade(g, 0.0f, 0.2).SetEase(eng::Ease::Linear);
  // The shrink starts 0.1 s into the 0.2 s rise and fade, so all three end together.
  co_await eng::Wait(0.1);
  eng::Tween::Scale(fly, 0.8f, 0.1).SetEase(eng::Ease::Linear);
  co_await eng::Wait(0.1);
  // Removes the front of the queue rather than this item by identity; each tip waits the same 1.2
  // s, so the oldest finishes first.
  Tips::Remove();
}

void TipItem::OnRecycle() {
  StopRoutine(sequence_);
  sequence_ = {};
  if (flyRect) eng::Tween::KillAll(flyRect.Get());
  if (eng::CanvasGroup* g = canvasGroup.Get()) eng::Tween::KillAll(g->GetNode());
}
