/*
 * Plays the reward burst as a routine: an optional +N panel for one second, then copies of the
 * currency's icon scatter, pause if they are coins, and fly to the balance display. Both public
 * entries go through Burst, which adds vibration and sound and starts Play. Each run keeps its own
 * icons and parent node, while the panels, ani and running_ are shared between runs. The caller's
 * onComplete comes last.
 */
#include "sim/rubbish/CoinCollect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "sim/tables/ActorFx.h"
#include "sim/tables/ActorHooks.h"

CoinCollect* CoinCollect::Inst = nullptr;

void CoinCollect::Awake() { Inst = this; }

void CoinCollect::Start() {
  for (eng::Image* icon : icons)
    if (icon) icon->GetNode()->SetActive(false);
}

void CoinCollect::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

int CoinCollect::IconCount(int count) {
  // Whole division: 9 gives 1, 10 gives 2, 47 gives 9, and from 150 on the cap of 30 holds. Zero
  // or a negative count still shows one icon.
  const int n = std::min(count / 5, kMaxIcons);
  return n < 2 ? 1 : n;
}

eng::Vec3 CoinCollect::TargetOf(Currency c) const {
  // A display node that is still alive wins over the fixed position.
  if (eng::Node* n = targetNodes[Index(c)].Get()) return n->WorldPosition();
  return target[Index(c)];
}

void CoinCollect::BoombToCollect(int count, Currency currency, std::function<void()> onComplete) {
  Burst(count, currency, false, std::move(onComplete));
}

void CoinCollect::BoombToCollectCoin(int count, Currency currency, std::function<void()> onComplete) {
  Burst(count, currency, true, std::move(onComplete));
}

void CoinCollect::Burst(int count, Currency currency, bool coinPanelToo, std::function<void()> onComplete) {
  if (auto& vibrate = ActorHooks::Inst().vibrate) vibrate(100);
  ActorFx::Play("coin", 0.5f);
  ani = StartRoutine(Play(count, currency, coinPanelToo, std::move(onComplete)));
}

eng::Routine CoinCollect::Play(int count, Currency currency, bool coinPanelToo,
                               std::function<void()> onComplete) {
  ++running_;
  // Coins get a panel only on request. Without a panel the one-second wait is skipped too, and the
  // icons burst at once.
  eng::Node* panel = currency == Currency::Money ? foodPanel : (coinPanelToo ? coinPanel : nullptr);
  eng::Text* number = currency == Currency::Money ? foodNum : coinNum;
  if (panel) {
    if (number) number->SetText("+" + std::to_string(count));
    panel->SetActive(true);
    co_await eng::Wait(1.0);
    panel->SetActive(false);
  }

  eng::Node* parent = GetNode()->CreateChild("parent");
  parent->SetLocalScale(1.0f);
  parent->SetLocalPosition({1, 1, 1});
  struct Flyer {
    // Weak, because a copy can be destroyed while the routine is suspended; place then skips it.
    eng::Weak<eng::Node> node;
    eng::Vec2 from, to;
    float time = 0;
  };
  std::vector<Flyer> flyers;
  // With no icon set there are no flyers, but the routine still runs to its end and calls
  // onComplete.
  if (eng::Image* icon = icons[Index(currency)]) {
    const eng::Vec2 start = icon->GetNode()->WorldPosition().XY();
    const int n = IconCount(count);
    for (int i = 0; i < n; ++i) {
      eng::Node* copy = parent->CreateChild("icon");
      copy->SetSizeDelta(icon->GetNode()->SizeDelta());
      auto* image = copy->AddComponent<eng::Image>();
      image->SetSprite(icon->Sprite());
      image->SetRaycastTarget(false);
      copy->SetWorldPosition(eng::Vec3(start, 0));
      // A uniform point of the unit disc, flat in the screen plane.
      const float angle = cosmetic_.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
      // The square root spreads the icons evenly over the disc; a plain draw would crowd them at
      // the centre. With range 150, a draw of 0.25 gives a radius of 75.
      const float radius = std::sqrt(cosmetic_.Value()) * range;
      flyers.push_back({copy, start, start + eng::Vec2{std::cos(angle), std::sin(angle)} * radius, 0});
    }
  }
  auto place = [](Flyer& f, eng::Vec2 a, eng::Vec2 b, float t) {
    if (eng::Node* n = f.node.Get())
      n->SetWorldPosition(eng::Vec3(eng::Vec2::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)), 0));
  };

  for (float elapsed = 0; elapsed < timeToBoom;) {
    co_await eng::NextFrame();
    elapsed += static_cast<float>(eng::Time::DeltaTime());
    for (Flyer& f : flyers) place(f, f.from, f.to, timeToBoom > 0 ? elapsed / timeToBoom : 1.0f);
  }
  // Needed when timeToBoom is zero and the loop above never runs: the icons still begin their
  // flight from the scattered points.
  for (Flyer& f : flyers) place(f, f.from, f.to, 1.0f);
  if (currency == Currency::Coin && timeToStop > 0) co_await eng::Wait(timeToStop);

  float longest = 0;
  for (Flyer& f : flyers) {
    // Each icon gets its own flight time, 0.45 to 0.75 s at the default 0.6, so they arrive one
    // after another. The lower bound stops a short timeToCollect from giving a negative time.
    f.time = std::max(0.0f, cosmetic_.Range(timeToCollect - 0.15f, timeToCollect + 0.15f));
    longest = std::max(longest, f.time);
  }
  // Read once, after the pause: a display that moves during the flight is not followed.
  const eng::Vec2 goal = TargetOf(currency).XY();
  for (float elapsed = 0; elapsed < longest;) {
    co_await eng::NextFrame();
    elapsed += static_cast<float>(eng::Time::DeltaTime());
    // An icon faster than the slowest one waits at the goal, since place clamps t to 1.
    for (Flyer& f : flyers) place(f, f.to, goal, f.time > 0 ? elapsed / f.time : 1.0f);
  }
  co_await eng::NextFrame();

  parent->Destroy();
  --running_;
  ani = {};
  if (onComplete) onComplete();
}
