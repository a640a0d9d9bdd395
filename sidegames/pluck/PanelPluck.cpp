/*
 * Plays one round of the plucking window. OnInit hooks every hair once, and each opening then
 * deals a fresh random set. From there the hairs drive the round: finger callbacks pause and
 * restart the hint countdown that Update runs, and a completed hair leaves showHairs, which moves
 * the gauge. The hair that empties the list triggers the payout, and closing the window reports to
 * the hook in OnChefEnd.
 */
#include "sidegames/pluck/PanelPluck.h"

#include <algorithm>
#include <string>

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "framework/ui/UIManager.h"
#include "sidegames/pluck/PluckHair.h"
#include "sim/rubbish/CoinCollect.h"

std::function<void()>& PanelPluck::OnChefEnd() {
  // Built on the first call, so start-up code can fill the hook through the returned reference
  // whatever the order in which files are initialised.
  static std::function<void()> hook;
  return hook;
}

PanelPluck::Reward PanelPluck::DrawReward(int storedLevel) {
  eng::Random& r = eng::Random::Inst();
  // Level 0 pays 500 coins and level 3 pays 2000. The cast comes first so that the product is
  // worked out in 64 bits.
  if (r.Value() < 0.5f) return {Currency::Coin, static_cast<int64_t>(storedLevel) * 500 + 500};
  return {Currency::Money, r.Range(1, 3)};
}

// Integer division drops the fraction: 2 of 7 gives 200 / 7 = 28. A total of 0 gives 0 instead of
// dividing by zero.
int PanelPluck::Percent(int pulled, int total) { return total <= 0 ? 0 : pulled * 100 / total; }

void PanelPluck::OnInit() {
  for (PluckHair* h : hairs) {
    h->onFingerDown = [this] { SetClickDown(true); };
    h->onFingerUp = [this] { SetClickDown(false); };
    h->onComplete = [this](PluckHair* hair) { OnHairComplete(hair); };
  }
  AddOnClickListener("PanelSuccess", [this] { Btn_Success(); });
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
}

void PanelPluck::OnOpen() {
  UIWindowBase::OnOpen();
  PlaceHairs();
  GetObject("PanelSuccess")->SetActive(false);
}

void PanelPluck::OnClose() {
  UIWindowBase::OnClose();
  // Finished or not, the chef leaves and comes back after a full round.
  if (OnChefEnd()) OnChefEnd()();
}

void PanelPluck::PlaceHairs() {
  eng::Random& r = eng::Random::Inst();
  // A layout with fewer hairs than the draw asks for limits the round to what it has.
  const int most = std::min<int>(kMaxHairs, static_cast<int>(hairs.size()));
  showNum = std::min(r.Range(kMinHairs, kMaxHairs + 1), most);
  std::vector<PluckHair*> pool = hairs;
  showHairs.clear();
  for (int i = 0; i < showNum; ++i) {
    // Partial shuffle: slot i takes a random hair from slots i to the end, so no hair is picked
    // twice. It works on a copy, and hairs keeps its order.
    const int at = r.Range(i, static_cast<int>(pool.size()));
    std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(at)]);
    showHairs.push_back(pool[static_cast<size_t>(i)]);
  }
  for (PluckHair* h : hairs) {
    if (std::find(showHairs.begin(), showHairs.end(), h) != showHairs.end())
      h->ResetHair();
    else
      h->GetNode()->SetActive(false);
  }
  isClickDown = false;
  tipTimer = kTipSeconds;
  tip = nullptr;
  rewarded = false;
  if (eng::Image* s = slider.Get()) s->SetFillAmount(0);
  if (eng::Text* t = rate.Get()) t->SetText("0%");
}

void PanelPluck::HideTip() {
  if (tip)
    if (eng::Node* t = tip->tip.Get()) t->SetActive(false);
  tip = nullptr;
}

void PanelPluck::SetClickDown(bool down) {
  isClickDown = down;
  if (down) {
    HideTip();
  } else {
    // Letting go restarts the full wait, so a hint never follows directly after a failed pull.
    tipTimer = kTipSeconds;
  }
}

void PanelPluck::Update() {
  // The countdown stands still while a finger is down, while a hint already shows and once no
  // hairs are left.
  if (showHairs.empty() || isClickDown || tip) return;
  tipTimer -= eng::Time::DeltaTime();
  if (tipTimer > 0) return;
  tipTimer = kTipSeconds;
  tip = showHairs[static_cast<size_t>(eng::Random::Inst().Range(0, static_cast<int>(showHairs.size())))];
  if (eng::Node* t = tip->tip.Get()) t->SetActive(true);
}

void PanelPluck::OnHairComplete(PluckHair* hair) {
  if (tip == hair) HideTip();
  showHairs.erase(std::remove(showHairs.begin(), showHairs.end(), hair), showHairs.end());
  // With 7 hairs dealt and 5 left, pulled is 2, the fill is about 0.286 and the text reads "28%".
  const int pulled = showNum - static_cast<int>(showHairs.size());
  const float fill = showNum > 0 ? static_cast<float>(pulled) / static_cast<float>(showNum) : 1.0f;
  const std::string text = std::to_string(Percent(pulled, showNum)) + "%";
  if (eng::Image* s = slider.Get()) {
    // The tween may end after the label is gone, hence the weak reference. The text is captured by
    // value, so each tween writes the figure of its own pull.
    eng::Weak<eng::Text> label = rate;
    eng::WidgetTweens::Fill(s, fill, kGaugeSeconds).OnComplete([label, text] {
      if (eng::Text* t = label.Get()) t->SetText(text);
    });
  } else if (eng::Text* t = rate.Get()) {
    t->SetText(text);
  }
  if (showHairs.empty()) PayReward();
}

void PanelPluck::PayReward() {
  if (rewarded) return;
  rewarded = true;
  // Without a restaurant model the draw uses level 0, the smallest coin reward.
  const int level = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
  reward = DrawReward(level);
  PlayerInfo::Inst().CoinDeal(reward.amount, reward.currency);
  // The credit is saved before anything is shown; the burst and the notice below only display it.
  eng::Prefs::Save();
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(static_cast<int>(reward.amount), reward.currency, nullptr);
  if (eng::Image* icon = GetImage("RewardIcon")) icon->SetSprite(reward.currency == Currency::Coin ? "coin" : "money1");
  if (eng::Text* num = GetText("RewardNum")) num->SetText("x" + std::to_string(reward.amount));
  GetObject("PanelSuccess")->SetActive(true);
}

void PanelPluck::Btn_Success() {
  GetObject("PanelSuccess")->SetActive(false);
  UIManager::CloseUIWindow(this, true);
}
