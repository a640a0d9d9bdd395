/*
 * Shows a title and a message with an OK button, on a card sized to the message. Show opens the
 * window, sets both texts and only then calls FitCard, which stacks title, text and button
 * downwards and centres the result.
 */
#include "ui/settings/PanelSaveNotice.h"

#include <algorithm>

#include "engine/render/TextLayout.h"
#include "engine/widgets/Text.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"

PanelSaveNotice* PanelSaveNotice::Show(const std::string& title, const std::string& text) {
  auto* w = UIManager::OpenUIWindow<PanelSaveNotice>();
  if (!w) return nullptr;
  w->GetText("Title")->SetText(title);
  w->GetText("Text")->SetText(text);
  w->FitCard();
  return w;
}

void PanelSaveNotice::FitCard() {
  eng::Node* panel = GetObject("Panel");
  eng::Node* card = GetObject("Card");
  eng::Node* title = GetObject("Title");
  eng::Node* ok = GetObject("OK");
  eng::Text* text = GetText("Text");
  eng::Node* box = text->GetNode();
  // Remembered once, because SetSize below can shrink the box, and a later long message would
  // otherwise be held to that smaller height.
  if (textMost_ <= 0) textMost_ = box->Size().y;  // the template's box: the longest message's room
  const float width = box->Size().x;
  const float wanted = eng::TextLayout::PreferredHeight(text->GetText(), text->Style(), width) + 8;
  // With textMost_ at 240, a wanted 30 becomes 60 and 300 becomes 240; clamp needs textMost_ to be
  // at least 60.
  const float h = std::clamp(wanted, 60.0f, textMost_);
  const float top = panel->Size().y / 2;
  const float titleBottom = title->AnchoredPosition().y - title->Size().y / 2;
  box->SetSize({width, h});
  box->SetAnchoredPositionY(titleBottom - kGap - h / 2);
  const float okTop = titleBottom - kGap - h - kGap;
  ok->SetAnchoredPositionY(okTop - ok->Size().y / 2);
  const float low = okTop - ok->Size().y - kMargin;
  card->SetAnchoredPositionY((top + low) / 2);
  card->SetSize({card->Size().x, top - low});
  panel->SetAnchoredPositionY(-(top + low) / 2);  // the card in the middle of the screen
}

void PanelSaveNotice::OnInit() {
  AddOnClickListener("OK", [this] {
    PlaySound::Play(0, "button", false, 1);
    UIManager::CloseUIWindow(this, true);
  });
}
