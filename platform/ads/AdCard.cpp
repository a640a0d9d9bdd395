/*
 * Runs the card's countdown from Start through Update, which subtracts the frame's real time.
 * Reaching zero and pressing the close button both lead to End, where ended_ lets only the first
 * of them report.
 */
#include "platform/ads/AdCard.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"

void AdCard::Start() {
  remaining_ = seconds;
  for (size_t i = 0; i < labelTexts.size() && i < labelKeys.size(); ++i)
    if (eng::Text* t = labelTexts[i].Get()) t->SetText(LanguageManager::GetTextOr(labelKeys[i], t->GetText()));
  if (eng::Button* b = closeButton.Get()) b->onClick.Add([this] { Close(); });
  ShowCount();
}

void AdCard::Update() {
  // remaining_ is -1 until Start loads it, so nothing counts down before that.
  if (ended_ || remaining_ < 0) return;
  eng::Engine* engine = eng::Engine::Current();
  // Real time: a video plays on whatever the game's time scale is.
  remaining_ -= engine ? static_cast<float>(engine->UnscaledDeltaTime()) : 0.0f;
  if (remaining_ <= 0) {
    remaining_ = 0;
    ShowCount();
    End(true);
    return;
  }
  ShowCount();
}

void AdCard::Close() { End(false); }

void AdCard::End(bool watched) {
  if (ended_) return;
  ended_ = true;
  GetNode()->Destroy();
  // Moved into a local, so the callback outlives anything its own call does to done_.
  if (Done done = std::move(done_)) done(watched);
}

void AdCard::ShowCount() {
  // The text changes once a second, so it is laid out once a second.
  int whole = static_cast<int>(std::ceil(std::max(0.0f, remaining_)));
  // Rounded up: 4.2 s left shows 5, and 4.0 shows 4. shown_ starts at -1, so the first call writes
  // the text.
  if (whole != shown_) {
    shown_ = whole;
    if (eng::Text* t = countText.Get()) t->SetText(std::to_string(whole));
  }
  // The bar fills as time passes: 2 of 5 s left gives 1 - 2/5 = 0.6.
  if (eng::Image* img = bar.Get()) img->SetFillAmount(seconds > 0 ? 1.0f - remaining_ / seconds : 1.0f);
}
