#include "progress/achievement/TextScrolling.h"

#include <algorithm>
#include <cmath>

#include "data/profile/PlayerInfo.h"
#include "engine/core/Engine.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "progress/achievement/PanelAchievement.h"
#include "progress/achievement/SelectionClock.h"

bool TextScrolling::NothingOpenOverHome() {
  for (UIWindowBase* w : UIManager::ShownWindows()) {
    if (!w || w->windowStatus != UIWindowBase::WindowStatus::Open) continue;
    if (w->UIType == UIType::GameUI || w->UIType == UIType::Fixed || w->UIType == UIType::TopBar) continue;
    if (w->WindowName() == PanelAchievement::ClassName) continue;  // it shows the notice itself
    return false;
  }
  return true;
}

void TextScrolling::Start() {
  Refresh();
  InvokeRepeating([this] { Refresh(); }, 1.0, 1.0);
}

void TextScrolling::Refresh() {
  PlayerInfo& player = PlayerInfo::Inst();
  const bool running = std::fabs(player.GetAchievementTime().TotalMinutes()) < 10080.0;
  if (eng::Node* s = strip.Get(); s && s->ActiveSelf() != running) s->SetActive(running);
  std::string text;
  float margin = 30.0f;
  const eng::DateTime now = eng::DateTime::Now();
  if (player.IsOpenAchievement()) {
    if (SelectionClock::Due(now)) pending_ = true;
    if (pending_ && NothingOpenOverHome()) {
      pending_ = false;
      PanelAchievement::OpenWithNotice();
    }
    text = LanguageManager::GetText("m_selrule_enter2") + SelectionClock::Countdown(now);
    margin = 20.0f;
  } else {
    text = LanguageManager::GetText("m_selrule_enter1");
  }
  eng::Text* a = text1.Get();
  eng::Text* b = text2.Get();
  if (!a || !b) return;
  if (a->GetText() != text) a->SetText(text);
  if (b->GetText() != text) b->SetText(text);
  // Each copy takes at least the strip's width, so a short text (the countdown) still has a
  // copy in view at every moment: one comes in as the other goes.
  const eng::Node* s = strip.Get();
  const float width = std::max(a->PreferredWidth() + margin, s ? s->Size().x : 0.0f);
  bool changed = false;
  for (eng::Text* t : {a, b}) {
    eng::Node* n = t->GetNode();
    if (std::fabs(n->SizeDelta().x - width) > 0.5f) {
      n->SetSizeDelta({width, n->SizeDelta().y});
      changed = true;
    }
  }
  eng::Node* na = a->GetNode();
  eng::Node* nb = b->GetNode();
  if (!placed_) {
    placed_ = true;
    nb->SetAnchoredPosition({na->AnchoredPosition().x + width, nb->AnchoredPosition().y});
  } else if (changed) {
    // A new width: the leading copy stays (within one width of the start) and the other
    // follows it end to end, so no stretch of empty strip opens between them.
    eng::Node* lead = na->AnchoredPosition().x <= nb->AnchoredPosition().x ? na : nb;
    eng::Node* other = lead == na ? nb : na;
    const float x = std::clamp(lead->AnchoredPosition().x, -width, 0.0f);
    lead->SetAnchoredPosition({x, lead->AnchoredPosition().y});
    other->SetAnchoredPosition({x + width, other->AnchoredPosition().y});
  }
}

void TextScrolling::Update() {
  eng::Text* a = text1.Get();
  eng::Text* b = text2.Get();
  if (!a || !b || !placed_) return;
  eng::Engine* engine = eng::Engine::Current();
  const float dx = scrollSpeed * static_cast<float>(engine ? engine->DeltaTime() : 0.0);
  eng::Node* na = a->GetNode();
  eng::Node* nb = b->GetNode();
  for (eng::Node* n : {na, nb}) n->SetAnchoredPosition({n->AnchoredPosition().x - dx, n->AnchoredPosition().y});
  // A copy gone past its own width to the left goes round behind the other.
  if (na->AnchoredPosition().x < -na->SizeDelta().x)
    na->SetAnchoredPosition({nb->AnchoredPosition().x + nb->SizeDelta().x, na->AnchoredPosition().y});
  if (nb->AnchoredPosition().x < -nb->SizeDelta().x)
    nb->SetAnchoredPosition({na->AnchoredPosition().x + na->SizeDelta().x, nb->AnchoredPosition().y});
}
