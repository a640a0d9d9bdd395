/*
 * Shows one area's decoration slots as a scrolling list and points at a chosen or suggested
 * candidate in each. Opening, a tab change and ShowDecoration can all lead to CreateDecoration,
 * which replaces the running Fill routine; Fill collects the area's slots into data and has the
 * loop scroll rebuild. The scroll then asks back through GetObject, ProvideData and ReturnObject
 * for pooled rows. targetId is shared between them: it must be set before the rows are provided,
 * as ProvideData reads it, and Fill empties it after scrolling there.
 */
#include "ui/decoration/PanelRenovation.h"

#include <algorithm>
#include <cctype>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "framework/pool/PoolManager.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "ui/decoration/DecorationPartItem.h"

namespace {
// Parallel to kTabNames and to toggles: index i must mean the same tab in all three.
constexpr Room kTabRooms[] = {Room::OutDoor, Room::HouseIn, Room::kitchen};
constexpr const char* kTabNames[] = {"ToggleDoor", "ToggleHouse", "ToggleKitchen"};

bool SamePart(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

void PanelRenovation::OnInit() {
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
  if (loopScroll) loopScroll->SetSource(this);
}

void PanelRenovation::OnOpen() {
  UIWindowBase::OnOpen();
  if (MobileAdManager::Instance) MobileAdManager::Instance->ShowBannerAd(true);
  partData = &DataManager::GetModle<DecorationPart>();
  // None matches no shown area, so a ShowDecoration that follows at once starts a fill of its own
  // instead of scrolling rows left from the last opening.
  curRoom = Room::None;
  targetId.clear();
  SelectTab(Room::OutDoor);
  CreateDecoration(Room::OutDoor);
  CancelInvoke(listenLater_);
  listenLater_ = Invoke([this] { Listen(true); }, 0.1, true);
}

void PanelRenovation::OnClose() {
  if (MobileAdManager::Instance) MobileAdManager::Instance->HideBannerAd(true);
  CancelInvoke(listenLater_);
  StopRoutine(fill_);
  Listen(false);
}

void PanelRenovation::SelectTab(Room room) {
  // Set without notifying, or the listeners would play the button sound and start another fill.
  for (size_t i = 0; i < toggles.size() && i < 3; ++i)
    if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(kTabRooms[i] == room);
}

void PanelRenovation::Listen(bool on) {
  // Old listeners go first, so calling this twice does not register a tab twice; toggleIds_[i]
  // belongs to kTabNames[i].
  for (size_t i = 0; i < toggleIds_.size(); ++i) RemoveOnClickListener(kTabNames[i], toggleIds_[i]);
  toggleIds_.clear();
  if (!on) return;
  for (int i = 0; i < 3; ++i)
    toggleIds_.push_back(AddOnClickListener(kTabNames[i], [this, room = kTabRooms[i]](bool isOn) {
      if (!isOn) return;
      PlaySound::Play(0, "button", false, 1);
      CreateDecoration(room);
    }));
}

void PanelRenovation::CreateDecoration(Room room) {
  StopRoutine(fill_);
  fill_ = StartRoutine(Fill(room));
}

eng::Routine PanelRenovation::Fill(Room room) {
  co_await eng::NextFrame();
  curRoom = room;
  data.clear();
  if (!partData) partData = &DataManager::GetModle<DecorationPart>();
  if (const DecorationPart::Slots* slots = partData->Area(room))
    for (DecorationPartHindle* slot : *slots) data.push_back(slot);
  if (!loopScroll) co_return;
  loopScroll->totalCount = static_cast<int>(data.size());
  loopScroll->RefillCells();
  if (targetId.empty()) co_return;
  const int index = FindTargetIndex(targetId);
  // Rows further down get a longer scroll, and the wait outlasts it by 0.1: row 5 gives 0.5 and
  // then 0.6 seconds. targetId stays set that long so rows provided on the way still receive it.
  loopScroll->ScrollToCell(index, index / 10.0);
  co_await eng::WaitRealtime(index / 10.0 + 0.1);
  targetId.clear();
}

void PanelRenovation::ShowDecoration(const std::string& id) {
  targetId = id;
  const DecorationHindle* deco = DataManager::GetModle<Decoration>().GetDecoration(id);
  if (!deco) return;
  if (deco->data.room == curRoom) {
    // Already shown: bring its row up.
    if (loopScroll) loopScroll->ScrollToCell(FindTargetIndex(id), 0.2);
    if (loopScroll) loopScroll->RefreshCells();
    return;
  }
  CreateDecoration(deco->data.room);
  SelectTab(deco->data.room);
}

int PanelRenovation::FindTargetIndex(const std::string& id) const {
  if (id.empty()) return 0;
  const DecorationHindle* deco = DataManager::GetModle<Decoration>().GetDecoration(id);
  if (!deco) return 0;
  for (size_t i = 0; i < data.size(); ++i)
    if (SamePart(data[i]->data.part, deco->data.part)) return static_cast<int>(i);
  return 0;
}

DecorationPartItem* PanelRenovation::RowOf(const DecorationPartHindle* slot) const {
  if (!loopScroll) return nullptr;
  for (const auto& [index, cell] : loopScroll->Cells())
    if (auto* row = cell ? cell->GetComponent<DecorationPartItem>() : nullptr)
      if (row->data == slot) return row;
  return nullptr;
}

eng::Node* PanelRenovation::GetObject(int /*index*/) {
  return PoolManager::CreateObjectByPool("DecorationPartItem", content, true);
}

void PanelRenovation::ReturnObject(eng::Node* cell) {
  // Takes back the slot name ProvideData gave the node, so it returns to the pool under its
  // template's name.
  cell->SetName("DecorationPartItem");
  PoolManager::DestoryByRecycle(cell, true);
}

void PanelRenovation::ProvideData(eng::Node* cell, int index) {
  if (index < 0 || index >= static_cast<int>(data.size())) return;
  auto* row = cell->GetComponent<DecorationPartItem>();
  if (!row) return;
  DecorationPartHindle* slot = data[index];
  std::string target = targetId;
  if (target.empty()) {
    // Point at the best candidate the player may have now.
    Decoration& decorations = DataManager::GetModle<Decoration>();
    // No early exit: a later unlocked candidate replaces an earlier one. With the first two of
    // three unlocked the second is the target; with none, the target stays empty.
    for (const std::string& id : slot->data.decorationes)
      if (const DecorationHindle* d = id.empty() ? nullptr : decorations.data.Find(id))
        if (d->IsUnlock()) target = id;
  }
  row->OnInit(slot, loopScroll, target);
  cell->SetName(slot->data.part);
}
