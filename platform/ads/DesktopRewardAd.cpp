/*
 * Answers a video request according to the mode fixed at construction. Answers are posted to the
 * manager, which handles them in a later Update and not inside the request. That delay matters
 * because the manager starts its timeout after this call returns; a direct answer would find no
 * timeout to cancel. The manager and the card are held weakly, so either may go first.
 */
#include "platform/ads/DesktopRewardAd.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/template/Template.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/MobileAdManager.h"

DesktopRewardAd::DesktopRewardAd(MobileAdManager& target, DesktopAdMode mode)
    : target_(&target), mode_(mode) {}

AdCard* DesktopRewardAd::ShownCard() const { return card_.Get(); }

std::optional<DesktopAdMode> DesktopRewardAd::ParseMode(std::string_view text) {
  if (text == "card") return DesktopAdMode::Card;
  if (text == "watch") return DesktopAdMode::Watch;
  if (text == "fail") return DesktopAdMode::Fail;
  if (text == "silent") return DesktopAdMode::Silent;
  return std::nullopt;
}

void DesktopRewardAd::ShowRewardAd() {
  MobileAdManager* target = target_.Get();
  if (!target) return;
  switch (mode_) {
    case DesktopAdMode::Watch:
      target->PostMessage("ShowRewardSuccess", "");
      // Posted second because the manager delivers its messages in order: the start, then the
      // result.
      target->PostMessage("ShowRewardHandle", "true");
      break;
    case DesktopAdMode::Fail:
      target->PostMessage("ShowRewardHandle", "false");
      break;
    case DesktopAdMode::Silent:
      break;
    case DesktopAdMode::Card:
      ShowCard();
      break;
  }
}

void DesktopRewardAd::ShowCard() {
  MobileAdManager* target = target_.Get();
  if (AdCard* old = card_.Get()) {
    // One video at a time; the manager has already answered the request it belonged to.
    old->SetDone(nullptr);
    // With its callback cleared, the old card just disappears; otherwise it would post "false",
    // which would end the new request.
    old->Close();
  }
  eng::Node* node = nullptr;
  try {
    node = eng::Template::Instantiate(*target->GetScene(), CardTemplate);
  } catch (const std::exception& e) {
    // No card to show: the phone would report a video it could not play.
    eng::Log::Error(std::string("ad card: ") + e.what());
    target->PostMessage("ShowRewardHandle", "false");
    return;
  }
  // "ShowRewardSuccess" cancels the manager's timeout, so from then on the card's result is what
  // ends the request. A card lost in a scene change would leave it waiting.
  node->MarkSurvivesSceneLoad();
  AdCard* card = node->GetComponent<AdCard>();
  if (!card) {
    eng::Log::Error("ad card: template \"AdCard\" has no AdCard component");
    node->Destroy();
    target->PostMessage("ShowRewardHandle", "false");
    return;
  }
  card_ = card;
  target->PostMessage("ShowRewardSuccess", "");
  eng::Weak<MobileAdManager> weak = target;
  // Captures the manager weakly and not this object, so the card can still report after this
  // object is gone.
  card->SetDone([weak](bool watched) {
    if (MobileAdManager* m = weak.Get()) m->PostMessage("ShowRewardHandle", watched ? "true" : "false");
  });
}
