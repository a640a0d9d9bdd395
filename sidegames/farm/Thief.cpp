/*
 * Moves the thief through one visit: patrol, theft, flight. OnShow places him at the spawn point,
 * and FixedUpdate walks him from point to point until showTimer runs out or a tap sends him off.
 * Steal hands his movement to a chain of tweens and a timer that ends in RunAway; FixedUpdate then
 * takes over again for the way back and hides him on arrival. Changes of state also refresh the
 * farm's tip and the home screen's thief button.
 */
#include "sidegames/farm/Thief.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/tween/Tween.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sidegames/farm/Farm.h"
#include "sidegames/farm/Land.h"
#include "ui/home/PanelHome.h"

namespace {
constexpr double kStealSeconds = 2.3;
constexpr float kShrinkSeconds = 0.2f;
const eng::Vec2 kOnPlot{93.5f, -76.0f};
}  // namespace

void Thief::Bind(Farm* owner) {
  farm = owner;
  if (bound_) return;
  bound_ = true;
  finger = GetNode()->FindChild("Finger");
  if (auto* b = GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Click(); });
  eng::Node* strip = GetNode()->Parent();
  for (int i = 1; strip; ++i) {
    eng::Node* p = strip->Find("ThiefPath/Point" + std::to_string(i));
    if (!p) break;
    path.push_back(p->AnchoredPosition());
  }
  if (eng::Node* s = strip ? strip->Find("ThiefSpawn") : nullptr) spawnPoint = s->AnchoredPosition();
  GetNode()->SetActive(false);
}

bool Thief::IsShow() const { return GetNode()->ActiveSelf(); }

void Thief::HomeButton(bool show) {
  if (auto* home = UIManager::GetUI<PanelHome>()) {
    if (show)
      home->ShowButton(PanelHome::RoomBtn::thief);
    else
      home->CloseButton(PanelHome::RoomBtn::thief);
  }
}

void Thief::SetTarget(eng::Vec2 t) {
  target = t;
  // The x scale is positive for a target to the left: from x 100, a target at 40 gives 1 and one
  // at 160 gives -1. It depends on the current position, so he must be moved before SetTarget is
  // called.
  const float facing = t.x <= GetNode()->AnchoredPosition().x ? 1.0f : -1.0f;
  GetNode()->SetLocalScale({facing * std::abs(GetNode()->LocalScale().y), GetNode()->LocalScale().y, 1.0f});
}

void Thief::OnShow() {
  GetNode()->SetAnchoredPosition(spawnPoint);
  showTimer = 0.0;
  speed = 225.0f;
  state = State::Going;
  GetNode()->SetActive(true);
  if (auto* a = GetComponent<eng::Animator>()) a->SetBool("run", false);
  if (finger) finger->SetActive(true);
  pathPoint = 0;
  SetTarget(path.empty() ? spawnPoint : path[0]);
  if (farm) farm->OnTipUpdate();
  HomeButton(true);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Thief_Arrive_Times);
}

void Thief::FixedUpdate() {
  // While stealing, the tweens place him, so neither the patrol nor the timer may run.
  if (!IsShow() || state == State::Stealing) return;
  const double step = eng::Time::FixedDeltaTime();
  if (state == State::Going) {
    showTimer += step;
    // Steps of 0.02 s add up a hair short of 20: the 1000th step is the 20th second.
    if (showTimer >= showTime - 1e-6) {
      Steal();
      return;
    }
  }
  eng::Node* n = GetNode();
  const eng::Vec2 at = n->AnchoredPosition();
  const eng::Vec2 d = target - at;
  const float dist = d.Length();
  const float move = speed * static_cast<float>(step);
  // Lands exactly on a target within one step, which also avoids dividing by a zero distance. At
  // speed 225 and 0.02 s, a step covers 4.5 units.
  n->SetAnchoredPosition(dist <= move ? target : at + d * (move / dist));
  if ((target - n->AnchoredPosition()).Length() > 1.0f) return;
  if (state == State::Runing) {
    n->SetActive(false);
    if (farm) farm->OnTipUpdate();
  } else if (!path.empty()) {
    pathPoint = (pathPoint + 1) % static_cast<int>(path.size());
    SetTarget(path[static_cast<size_t>(pathPoint)]);
  }
}

void Thief::Steal() {
  Land* land = farm ? farm->GetCropLand() : nullptr;
  if (!land) {
    // With no plot to rob he goes home at walking pace and without the run animation.
    RunAway(false);
    return;
  }
  state = State::Stealing;
  victim_ = land;
  // Seed type and ripening time together stand for this planting. The check before OnSteal comes
  // 2.5 s later (0.2 shrink, then 2.3 wait), long enough for the plot to change.
  victimSeed_ = land->record.seedType;
  victimRipe_ = land->record.ripeTimeStr;
  eng::Node* n = GetNode();
  lastPos = n->AnchoredPosition();
  if (finger) finger->SetActive(false);
  if (farm) farm->OnTipUpdate();
  HomeButton(false);
  // Read before the shrink, because the scale is zero by the time it is needed to grow him back
  // with the same size and direction.
  const float face = n->LocalScale().x;
  eng::Tween::Scale(n, eng::Vec3{0.0f, 0.0f, 1.0f}, kShrinkSeconds).SetEase(eng::Ease::OutSine).OnComplete([this, face] {
    eng::Node* me = GetNode();
    eng::Node* plot = victim_ ? victim_->GetNode() : nullptr;
    if (plot) me->SetAnchoredPosition(plot->AnchoredPosition() + plot->Parent()->AnchoredPosition() + kOnPlot);
    const float s = std::abs(face);
    eng::Tween::Scale(me, eng::Vec3{face, s, 1.0f}, kShrinkSeconds).SetEase(eng::Ease::OutSine);
    if (auto* a = GetComponent<eng::Animator>()) a->SetTrigger("steal");
    Invoke(
        [this, face, s] {
          // The plot is looked at again: one reaped, sown again or turned gold meanwhile is left alone.
          Land* l = victim_;
          if (l && l->HasCrop() && l->state != Land::State::Gold && l->record.seedType == victimSeed_ &&
              l->record.ripeTimeStr == victimRipe_)
            l->OnSteal();
          victim_ = nullptr;
          eng::Node* me2 = GetNode();
          eng::Tween::Scale(me2, eng::Vec3{0.0f, 0.0f, 1.0f}, kShrinkSeconds).OnComplete([this, face, s] {
            eng::Node* me3 = GetNode();
            me3->SetAnchoredPosition(lastPos);
            // RunAway waits until he has grown back: SetTarget takes his size from the current y
            // scale and would work from zero if called earlier.
            eng::Tween::Scale(me3, eng::Vec3{face, s, 1.0f}, kShrinkSeconds).OnComplete([this] { RunAway(true); });
          });
        },
        kStealSeconds);
  });
}

void Thief::Btn_Click() {
  // A tap counts during the patrol; once he is stealing or running it has no effect.
  if (!IsShow() || state != State::Going) return;
  if (finger) finger->SetActive(false);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Thief_Catch_Times);
  RunAway(true);
}

void Thief::RunAway(bool running) {
  if (running) {
    speed = 300.0f;
    if (auto* a = GetComponent<eng::Animator>()) a->SetBool("run", true);
  }
  SetTarget(spawnPoint);
  state = State::Runing;
  if (farm) farm->OnTipUpdate();
  HomeButton(false);
}
