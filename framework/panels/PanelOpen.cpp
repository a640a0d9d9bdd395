/*
 * Plays the opening text and decides what a tap does from two pieces of state. An active tweener
 * means the typing still runs, and isMove means the curtains already slide. StartAnim stores the
 * callback that Move's timer runs later, so it must come before the tap that starts the slide.
 */
#include "framework/panels/PanelOpen.h"

#include "engine/interact/Button.h"
#include "engine/tween/TypedText.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/language/LanguageManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"

void PanelOpen::OnInit() {
  // The full-screen button is the window's own node.
  if (eng::Button* b = GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Click(); });
}

void PanelOpen::StartAnim(std::function<void()> onDone) {
  action = std::move(onDone);
  eng::Text* t = text.Get();
  if (!t) return;
  t->SetText("");
  const std::string story = LanguageManager::GetText("kcwa");
  // Typing time follows the visible length: 45 visible characters give 45 / 10.0 = 4.5 s.
  const double seconds = static_cast<double>(eng::TypedText::VisibleLength(story, true)) / 10.0;
  eng::Weak<PanelOpen> self(this);
  tweener = eng::WidgetTweens::TypeText(t, story, seconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (PanelOpen* p = self.Get()) p->tweener = {};
  });
}

void PanelOpen::Btn_Click() {
  if (isMove) return;
  if (tweener.IsActive()) {
    eng::TweenHandle running = tweener;
    // The field is emptied first because Complete may run the OnComplete handler, which writes it
    // too; the local handle keeps the tween reachable.
    tweener = {};
    running.Complete();  // the whole text at once
    if (eng::Node* s = skip.Get()) s->SetActive(false);
    return;
  }
  Move();
}

void PanelOpen::Move() {
  // The flag is not cleared again, so further taps cannot schedule a second callback.
  isMove = true;
  if (eng::Text* t = text.Get()) eng::WidgetTweens::Fade(t, 0.0f, 0.4).SetEase(eng::Ease::Linear);
  if (eng::Node* left = rects[0].Get()) eng::Tween::AnchorPosX(left, -540, 2.5).SetEase(eng::Ease::InOutSine);
  if (eng::Node* right = rects[1].Get())
    eng::Tween::AnchorPosX(right, 540, 2.5).SetEase(eng::Ease::InOutSine);
  eng::Weak<PanelOpen> self(this);
  Timer::DelayCallBack(2.5, [self] {
    PanelOpen* p = self.Get();
    if (!p) return;
    // The callback may close this window itself, so IsExitShowUI is asked afterwards.
    if (p->action) p->action();
    if (UIManager::IsExitShowUI(p)) UIManager::CloseUIWindowByDestory(p);
  });
}
