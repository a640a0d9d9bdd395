/*
 * Shows the farm's overlay: planting charges and the money tree's gauge, with a button for each.
 * Opening draws the current values and then subscribes to the profile, so sowing and ripening
 * elsewhere redraw the window. Closing or destroying it ends the subscription. The charge button
 * leaves the sowing to Farm and only turns its answer into a tip or a window.
 */
#include "sidegames/farm/PanelFramHome.h"

#include <string>

#include "data/profile/PlayerInfo.h"
#include "engine/interact/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/ResPath.h"
#include "framework/tips/Tips.h"
#include "framework/ui/UIManager.h"
#include "sidegames/farm/Farm.h"
#include "sidegames/farm/PanelSeedTime.h"

namespace {
constexpr const char* kMoneyTreeWindow = "PanelMoneyTree";
void ShowFarmNode(eng::Node* n, bool on) {
  if (n) n->SetActive(on);
}
}  // namespace

void PanelFramHome::OnInit() {
  AddOnClickListener("Time", [this] { Btn_Time(); });
  AddOnClickListener("Addup", [this] { Btn_Addup(); });
}

void PanelFramHome::OnOpen() {
  UIWindowBase::OnOpen();
  PlayerInfo& player = PlayerInfo::Inst();
  ShowCharges(player.ResidueSeedTime());
  ShowTree(player.SeedTime());
  // Opening twice without a close between must not subscribe twice, as only the last pair of
  // handles could be removed.
  if (!listening_) {
    listening_ = true;
    chargeAction_ = player.ResidueSeedTimeAction.Add([this](int v) { ShowCharges(v); });
    treeAction_ = player.SeedTimeAction.Add([this](int v) { ShowTree(v); });
  }
}

void PanelFramHome::OnClose() {
  UIWindowBase::OnClose();
  StopListening();
}

// A window freed without closing (the game ending) must not stay on the profile's lists.
void PanelFramHome::OnDestroy() {
  StopListening();
  UIWindowBase::OnDestroy();
}

void PanelFramHome::StopListening() {
  // OnClose and OnDestroy may both come here; the second call finds nothing left to remove.
  if (!listening_) return;
  listening_ = false;
  PlayerInfo::Inst().ResidueSeedTimeAction.Remove(chargeAction_);
  PlayerInfo::Inst().SeedTimeAction.Remove(treeAction_);
}

void PanelFramHome::ShowCharges(int charges) {
  if (eng::Text* t = GetText("Count")) t->SetText(std::to_string(charges) + "/" + std::to_string(Farm::kChargeCap));
  // Full charges call the player to sow, once the farm is open.
  ShowFarmNode(GetObject("TimeRed"), charges >= Farm::kChargeCap && (!Farm::Inst || Farm::Inst->IsUnlock()));
}

void PanelFramHome::ShowTree(int ripened) {
  const bool full = ripened >= kTreeFull;
  // The cast keeps the fraction; whole-number division would leave the gauge at 0 until the tree
  // is full.
  if (eng::Image* g = GetImage("Gauge")) g->SetFillAmount(static_cast<float>(ripened) / kTreeFull);
  ShowFarmNode(GetObject("TreeRed"), full);
  if (eng::Node* tree = GetObject("Tree"))
    if (auto* anim = tree->GetComponent<eng::Animator>()) anim->SetBool("Home_Award", full);
}

void PanelFramHome::Pulse(const char* name) {
  eng::Node* n = GetObject(name);
  if (!n) return;
  // Shrinks, overshoots, then settles at normal size, 0.4 seconds in all; each step starts when
  // the one before completes, so they do not compete for the scale.
  eng::Tween::Scale(n, 0.8f, 0.15).OnComplete([n] { eng::Tween::Scale(n, 1.25f, 0.15).OnComplete([n] {
    eng::Tween::Scale(n, 1.0f, 0.1);
  }); });
}

void PanelFramHome::Btn_Time() {
  Pulse("Time");
  // Without a farm the answer is treated as NoPlot, which only shows a tip.
  switch (Farm::Inst ? Farm::Inst->SowWithCharge() : Farm::QuickSow::NoPlot) {
    case Farm::QuickSow::NoPlot:
      Tips::ShowTips(LanguageManager::GetText("m_phtcfirst"));
      break;
    case Farm::QuickSow::NoCharge:
      UIManager::OpenUIWindow<PanelSeedTime>();
      break;
    case Farm::QuickSow::Locked:
      Tips::ShowTips(LanguageManager::GetText("ui_farm_locked"));
      break;
    case Farm::QuickSow::Planted:
      break;
  }
}

void PanelFramHome::Btn_Addup() {
  Pulse("Addup");
  if (!ResPath::Entries().count(kMoneyTreeWindow)) return;  // the money tree comes with its own window
  UIWindowBase* open = UIManager::GetUI(kMoneyTreeWindow);
  // A window already on screen is left alone; one that exists but is hidden is opened again.
  if (open && open->GetNode()->ActiveInHierarchy()) return;
  UIManager::OpenUIWindow(kMoneyTreeWindow);
}
