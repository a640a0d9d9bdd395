/*
 * Runs one boost badge from idle to counting down and back. GainState starts a once-a-second tick,
 * which takes the seconds left from PlayerInfo, stores them back and calls Idle at 0. A live tick_
 * is what marks a boost as running: IsGaining reports it and Update turns the light only while it
 * is set.
 */
#include "ui/home/GainItem.h"

#include <cstdio>
#include <utility>

#include "data/profile/PlayerInfo.h"
#include "engine/core/Engine.h"
#include "engine/interact/Animator.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "ui/home/PanelHome.h"

void GainItem::Idle() {
  if (tick_) CancelInvoke(std::exchange(tick_, {}));
  if (eng::Text* t = timeText.Get()) t->SetText(LanguageManager::GetText(m_TitleStr));
  // A red dot means something to collect; an idle boost has nothing waiting.
  if (eng::Node* dot = redPoint.Get()) dot->SetActive(false);
  if (eng::Animator* a = anim.Get()) a->speed = 1.0f;
  if (eng::Node* l = light.Get()) l->SetActive(false);
}

void GainItem::GainState(bool isGainCoin) {
  m_IsGainCoin = isGainCoin;
  if (eng::Animator* a = anim.Get()) {
    a->Play("Home_Award");
    a->speed = 0.0f;  // held still while the boost runs
  }
  if (eng::Node* dot = redPoint.Get()) dot->SetActive(false);
  if (eng::Node* l = light.Get()) l->SetActive(true);
  if (!isGainCoin)
    if (auto& hook = PanelHome::Hooks().setStaffWalkSpeed) hook(kBoostWalkSpeed);
  PlayerInfo& player = PlayerInfo::Inst();
  ShowTime(isGainCoin ? player.GainCoinTime() : player.GainSpeedTime());
  // Calling this on a running badge replaces its tick; two ticks would take off two seconds per
  // second.
  if (tick_) CancelInvoke(std::exchange(tick_, {}));
  tick_ = InvokeRepeating([this] { Tick(); }, 1.0, 1.0);
}

void GainItem::Tick() {
  PlayerInfo& player = PlayerInfo::Inst();
  // Reads the stored time afresh, so seconds changed elsewhere during the boost are counted too.
  int left = (m_IsGainCoin ? player.GainCoinTime() : player.GainSpeedTime()) - 1;
  if (left < 0) left = 0;
  if (m_IsGainCoin)
    player.SetGainCoinTime(left);
  else
    player.SetGainSpeedTime(left);
  // Must come before Idle, which stops the tick but leaves the walkers' speed alone.
  if (!m_IsGainCoin && left == 0)
    if (auto& hook = PanelHome::Hooks().setStaffWalkSpeed) hook(kNormalWalkSpeed);
  ShowTime(left);
  if (left == 0) Idle();
}

void GainItem::ShowTime(int seconds) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60, seconds % 60);
  if (eng::Text* t = timeText.Get()) t->SetText(buf);
}

void GainItem::Update() {
  if (!tick_) return;
  eng::Node* l = light.Get();
  eng::Engine* engine = eng::Engine::Current();
  // Scaled by frame time, so the turn rate stays at 90 degrees a second: a 0.1 s frame turns it 9.
  if (l && engine)
    l->SetLocalRotation(l->LocalRotation() -
                        kLightDegreesPerSecond * static_cast<float>(engine->DeltaTime()));
}
