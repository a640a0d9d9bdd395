/*
 * Runs the backyard's plots and the two ways of sowing them. A tapped plot becomes selectLand and
 * opens the chooser, whose item then sows there and costs a seed; the quick sow takes the first
 * empty plot and costs a charge instead. Attach must run before the lists are used, since OnInit
 * fills lands and seedItems and hands each part its index and this farm. Inst gives the room hooks
 * and the overlay window access to the farm.
 */
#include "sidegames/farm/Farm.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Random.h"
#include "engine/interact/Button.h"
#include "engine/tween/Tween.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "framework/ui/UIManager.h"
#include "sidegames/farm/Crop.h"
#include "sidegames/farm/CropItem.h"
#include "sidegames/farm/Land.h"
#include "sidegames/farm/SaleMan.h"
#include "sidegames/farm/Thief.h"
#include "sim/rooms/Backyard.h"

Farm* Farm::Inst = nullptr;

void Farm::Awake() {
  Inst = this;
  Bind();
}

void Farm::OnDestroy() {
  // Clears the pointer only if it is still this farm's, so a newer farm that has already taken
  // Inst keeps it.
  if (Inst == this) Inst = nullptr;
}

void Farm::Bind() {
  // Reached from both Awake and OnInit; a second pass would add the cancel listeners again.
  if (bound_) return;
  bound_ = true;
  backyard = GetComponent<Backyard>();
  eng::Node* root = GetNode();
  if (!seedPanel) seedPanel = root->FindDeep("SeedPanel");
  if (!seedSelect && seedPanel) seedSelect = seedPanel->FindDeep("SeedSelect");
  if (seedPanel) {
    if (auto* b = seedPanel->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_SeedCancel(); });
    if (eng::Node* close = seedPanel->FindDeep("Close"))
      if (auto* b = close->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_SeedCancel(); });
    seedPanel->SetActive(false);
  }
}

namespace {
template <class T>
T* Ensure(eng::Node* n) {
  // A template may already carry the component, so one is added only where it is absent.
  if (T* t = n->GetComponent<T>()) return t;
  return n->AddComponent<T>();
}
}  // namespace

Farm* Farm::Attach(eng::Node* backyardNode) {
  if (!backyardNode) return nullptr;
  Farm* farm = Ensure<Farm>(backyardNode);
  farm->OnInit();
  return farm;
}

void Farm::OnInit() {
  Bind();
  // The lists are rebuilt from empty, so calling Attach again on the same node does not double the
  // plots or items.
  lands.clear();
  if (backyard)
    for (eng::Node* n : backyard->lands)
      if (n) lands.push_back(Ensure<Land>(n));
  for (size_t i = 0; i < lands.size(); ++i) lands[i]->OnInit(static_cast<int>(i), this);
  seedItems.clear();
  if (seedSelect)
    for (int i = 1;; ++i) {
      // Node names count from 1 and crops from 0, so "SeedItem1" shows crop 0. The first missing
      // number ends the search, so the names must have no gaps.
      eng::Node* n = seedSelect->FindDeep("SeedItem" + std::to_string(i));
      if (!n) break;
      seedItems.push_back(Ensure<CropItem>(n));
    }
  for (size_t i = 0; i < seedItems.size(); ++i) seedItems[i]->OnInit(static_cast<int>(i), this);
  if (eng::Node* n = GetNode()->FindDeep("Thief")) {
    thief = Ensure<Thief>(n);
    thief->Bind(this);
  }
  if (eng::Node* n = GetNode()->FindDeep("SaleMan")) {
    saleMan = Ensure<SaleMan>(n);
    saleMan->Bind(this);
  }
}

// A farm without a Backyard component counts as open.
bool Farm::IsUnlock() const { return backyard ? backyard->isUnlock : true; }

void Farm::OnSeed(Land* land) {
  if (!land || !seedPanel) return;
  if (!IsUnlock()) {
    Tips::ShowTips(LanguageManager::GetText("ui_farm_locked"));
    return;
  }
  // Puts the plot chosen before back to empty, so that only the selected plot stays in the Seeding
  // state.
  if (selectLand && selectLand != land) selectLand->On_SeedEnd();
  selectLand = land;
  land->EnterSeeding();
  RefreshSeedItems();
  seedPanel->SetActive(true);
  if (seedSelect) {
    // The frame opens above the plot, kept inside the screen's width.
    const eng::Vec2 at = seedPanel->InverseTransformPoint(
        {land->GetNode()->WorldPosition().x, land->GetNode()->WorldPosition().y});
    const float half = seedPanel->Size().x / 2;
    const float w = seedSelect->Size().x / 2 + 16;  // a margin from the edge
    // With a panel 1000 wide and a frame 300 wide, half is 500 and w is 166, so x stays within
    // -334 and 334. The panel must be at least 32 wider than the frame, because std::clamp needs
    // its low bound not above its high one.
    const float x = std::clamp(at.x, -half + w, half - w);
    const float y = at.y + land->GetNode()->Size().y / 2 + seedSelect->Size().y / 2;
    seedSelect->SetAnchoredPosition({x, y});
    seedSelect->SetLocalScale(0.0f);
    eng::Tween::Scale(seedSelect, 1.0f, 0.2).SetEase(eng::Ease::OutSine);
  }
}

void Farm::OnSeedType(CropItem* seed) {
  if (!selectLand || !seed || !seed->crop || seed->crop->SeedNum() <= 0) return;
  Land* land = selectLand;
  // Deselects before sowing: the plot leaves Seeding through Seed, not through On_SeedEnd, and a
  // second tap on an item finds no plot and spends nothing.
  selectLand = nullptr;
  land->Seed(seed->crop);
  seed->crop->SetSeedNum(seed->crop->SeedNum() - 1);
  seed->Refresh();
  if (seedPanel) seedPanel->SetActive(false);
}

bool Farm::OnNewSeedType(CropHindle* crop) {
  Land* land = FirstFreeLand();
  if (!land || !crop) return false;
  land->Seed(crop);
  return true;
}

void Farm::Btn_SeedCancel() {
  // The room closing also calls this, often with no plot selected, so the panel is hidden either
  // way.
  if (!selectLand) {
    if (seedPanel) seedPanel->SetActive(false);
    return;
  }
  selectLand->On_SeedEnd();
  selectLand = nullptr;
  if (seedPanel) seedPanel->SetActive(false);
}

Land* Farm::GetCropLand() {
  std::vector<Land*> crops;
  for (Land* l : lands)
    if (l->HasCrop() && l->state != Land::State::Gold) crops.push_back(l);
  if (crops.empty()) return nullptr;
  return crops[static_cast<size_t>(eng::Random::Inst().Range(0, static_cast<int>(crops.size())))];
}

bool Farm::HasCropLand() const {
  return std::any_of(lands.begin(), lands.end(), [](Land* l) { return l->HasCrop() && l->state != Land::State::Gold; });
}

Land* Farm::FirstFreeLand() const {
  // Tests the state rather than HasCrop, so a plot the chooser is open for (Seeding) is passed
  // over by the quick sow.
  for (Land* l : lands)
    if (l->state == Land::State::Seed) return l;
  return nullptr;
}

bool Farm::AnyReap() const {
  return std::any_of(lands.begin(), lands.end(), [](Land* l) { return l->IsReap(); });
}

void Farm::RefreshSeedItems() {
  for (CropItem* item : seedItems) item->Refresh();
}

void Farm::OnTipUpdate() {
  if (backyard) backyard->OnTipUpdate();
}

int Farm::FreeCropIndex(float u) {
  // Each chance is the gap between two limits: u = 0.5 fails the first test and passes the second,
  // giving row 1, whose share is 0.70 - 0.45 = 25 %.
  if (u > 0.70f) return 0;
  if (u > 0.45f) return 1;
  if (u > 0.25f) return 2;
  if (u > 0.10f) return 3;
  return 4;
}

Farm::QuickSow Farm::SowWithCharge() {
  if (!IsUnlock()) return QuickSow::Locked;
  // Plots are checked before charges, so NoCharge is reported only when there is somewhere to sow.
  if (!FirstFreeLand()) return QuickSow::NoPlot;
  PlayerInfo& player = PlayerInfo::Inst();
  if (player.ResidueSeedTime() <= 0) return QuickSow::NoCharge;
  CropHindle* crop = DataManager::HasModle<Crop>()
                         ? DataManager::GetModle<Crop>().Find(FreeCropIndex(eng::Random::Inst().Value()))
                         : nullptr;
  if (!crop) return QuickSow::NoPlot;
  // By now a free plot and a crop are both certain, so a charge is not spent on a failed sowing
  // and the result of OnNewSeedType can be ignored.
  player.SetResidueSeedTime(player.ResidueSeedTime() - 1);
  if (backyard) backyard->SeedTimeCountdown();
  OnNewSeedType(crop);
  return QuickSow::Planted;
}
