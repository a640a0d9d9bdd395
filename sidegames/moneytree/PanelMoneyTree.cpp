/*
 * Shows how many crops have ripened towards a shake, and pays for the shake after a video. The
 * count lives in PlayerInfo: the window draws it on opening and then follows it through a listener
 * until it closes. Btn_Get starts the video, and its callback calls Shake, which pays and sets the
 * count back to 0.
 */
#include "sidegames/moneytree/PanelMoneyTree.h"

#include <algorithm>
#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/core/Weak.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "progress/rewards/RewardCalls.h"
#include "sim/controller/ScriptMain.h"

namespace {
void ShowTreeNode(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}
}  // namespace

std::string PanelMoneyTree::CountText(int ripened) {
  return "<color=#FF0000>" + std::to_string(ripened) + "</color> / " + std::to_string(kFull);
}

void PanelMoneyTree::OnInit() {
  AddOnClickListener("Get", [this] { Btn_Get(); });
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
}

void PanelMoneyTree::OnOpen() {
  UIWindowBase::OnOpen();
  adPending_ = false;
  PlayerInfo& player = PlayerInfo::Inst();
  Show(player.SeedTime());
  // Crops that ripen while the window is open fill the gauge at once.
  if (!listening_) {
    // The flag keeps a repeated OnOpen from adding a second listener, whose handle would replace
    // the one OnClose needs for the removal.
    listening_ = true;
    seedAction_ = player.SeedTimeAction.Add([this](int v) { Show(v); });
  }
}

void PanelMoneyTree::OnClose() {
  UIWindowBase::OnClose();
  if (!listening_) return;
  listening_ = false;
  // The listener holds a plain pointer to this window, so it must not outlast the opening.
  PlayerInfo::Inst().SeedTimeAction.Remove(seedAction_);
}

void PanelMoneyTree::Show(int ripened) {
  const bool full = ripened >= kFull;
  // A count of 15 fills half the gauge; counts past 30 stay at 1.
  if (eng::Image* g = GetImage("MoneyTree")) g->SetFillAmount(std::min(1.0f, static_cast<float>(ripened) / kFull));
  if (eng::Text* t = GetText("SliderLabel")) {
    t->SetText(CountText(ripened));
    ShowTreeNode(t->GetNode(), !full);
  }
  if (eng::Text* t = GetText("Title1")) t->SetText(LanguageManager::GetText(full ? "m_cowripe" : "m_cashcowup"));
  if (eng::Text* t = GetText("Title2")) t->SetText(LanguageManager::GetText(full ? "m_getyr" : "m_seedingreceive"));
  ShowTreeNode(GetObject("Get"), full);
  // Without its shake button the card is shorter.
  ShowTreeNode(GetObject("Panel"), full);
  ShowTreeNode(GetObject("PanelFilling"), !full);
}

int PanelMoneyTree::Shake() {
  PlayerInfo& player = PlayerInfo::Inst();
  // Checked again here because the count can change while the video runs.
  if (player.SeedTime() < kFull) return 0;
  // The upper bound is exclusive, so the + 1 makes 99 a possible draw.
  const int tickets = eng::Random::Inst().Range(kMinTickets, kMaxTickets + 1);
  RewardCalls::Pay(tickets, Currency::Money);
  // Crops beyond 30 are not carried over: a count of 34 also drops to 0.
  player.SetSeedTime(0);  // the farm's gauge empties through its listener too
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::AD_yaoqianshu);
  return tickets;
}

void PanelMoneyTree::Btn_Get() {
  // The pending flag stops a second click from starting another video while one is still open.
  if (adPending_ || !ScriptMain::Inst || PlayerInfo::Inst().SeedTime() < kFull) return;
  adPending_ = true;
  // The window can be gone by the time the video ends, so the callbacks hold it weakly.
  eng::Weak<PanelMoneyTree> self = this;
  ScriptMain::Inst->WatchAd(
      ScriptMain::AdType::lixianshuangbei,
      [self] {
        // Shake is static and stands outside the window check, so the tickets are paid even if the
        // window no longer exists.
        Shake();
        if (PanelMoneyTree* w = self.Get()) {
          w->adPending_ = false;
          UIManager::CloseUIWindow(w, true);
        }
      },
      [self] {
        // This callback pays nothing and only clears the flag, so "Get" can be pressed again.
        if (PanelMoneyTree* w = self.Get()) w->adPending_ = false;
      });
}
