/*
 * Carries out decoration purchases and placements, and answers the small questions both depend on.
 * A decoration and a slot are matched by id through the slot's candidate list, and Buy and Use
 * both turn away a pair that does not match. Buy charges the player first, then records ownership
 * and hands the rest to Use, which writes the slot, updates the room and refreshes score and red
 * dots. Steps that need a room or order manager are passed over while none exists, so the stored
 * result does not depend on a running scene.
 */
#include "ui/decoration/DecorationShop.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/store/Prefs.h"
#include "framework/language/LanguageManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/tables/ActorHooks.h"
#include "ui/shop/ShopHooks.h"

namespace {
bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

bool DecorationShop::IsDiningTable(Room room, int type) {
  return room == Room::HouseIn && ((type >= 5 && type <= 10) || (type >= 19 && type <= 26));
}

// Empty entries are stepped over, so an empty id gives -1, and a name after a gap is still found
// although CandidateCount stops at the gap.
int DecorationShop::CandidateIndex(const DecorationPartHindle& slot, const std::string& id) {
  const auto& c = slot.data.decorationes;
  for (size_t i = 0; i < c.size(); ++i)
    if (!c[i].empty() && c[i] == id) return static_cast<int>(i);
  return -1;
}

int DecorationShop::CandidateCount(const DecorationPartHindle& slot) {
  int n = 0;
  for (const std::string& id : slot.data.decorationes) {
    if (id.empty()) break;
    ++n;
  }
  return n;
}

std::string DecorationShop::SlotName(const DecorationPartHindle& slot) {
  return LanguageManager::GetTextOr("deco_part_" + slot.data.part, slot.data.part);
}

std::string DecorationShop::PriceText(int64_t price) {
  // Digits in groups of three, so a long price reads at a glance ("12,000", "2,500k").
  auto grouped = [](int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v);
    // Commas go in from the right, so the positions still to come are unaffected: "1234567"
    // becomes "1234,567" at 4, then "1,234,567" at 1.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return (v < 0 ? "-" : "") + digits;
  };
  // The bound is strict and the division drops the rest: 1000000 reads "1,000,000", while 2500999
  // reads "2,500k".
  if (price > 1000000) return grouped(price / 1000) + "k";
  return grouped(price);
}

// The slot name is compared without regard to case, but the id must match a candidate exactly.
DecorationPartHindle* DecorationShop::SlotOf(const DecorationHindle& deco) {
  if (!DataManager::HasModle<DecorationPart>()) return nullptr;
  const DecorationPart::Slots* slots = DataManager::GetModle<DecorationPart>().Area(deco.data.room);
  if (!slots) return nullptr;
  for (DecorationPartHindle* slot : *slots)
    if (SameText(slot->data.part, deco.data.part) && CandidateIndex(*slot, deco.data.id) >= 0) return slot;
  return nullptr;
}

DecorationDeal DecorationShop::Buy(DecorationHindle* deco, DecorationPartHindle* slot) {
  if (!deco || !slot || CandidateIndex(*slot, deco->data.id) < 0) return DecorationDeal::Unknown;
  if (deco->IsOwn()) return DecorationDeal::Owned;
  if (!deco->IsUnlock()) return DecorationDeal::Locked;
  if (!PlayerInfo::Inst().CoinDeal(-static_cast<int64_t>(deco->data.price), deco->data.currency))
    return DecorationDeal::Short;
  // Asked before Use fills the slot; afterwards the first table could not be told from a
  // replacement.
  const bool wasEmpty = !slot->IsUnlock();
  deco->SetIsOwn(true);
  eng::Prefs::Save();
  Use(*deco, *slot);
  if (wasEmpty && IsDiningTable(slot->data.room, slot->data.type) && OrderMgr::Inst) OrderMgr::Inst->OnEmpty();
  ActorHooks& actor = ActorHooks::Inst();
  if (actor.vibrate) actor.vibrate(100);
  const int levelIndex = DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Buy_Decoration,
                                       {{"装饰ID", SDK_GA_Manager::Digits(deco->index, 3)},
                                        {"店铺等级", SDK_GA_Manager::Digits(levelIndex, 2)}});
  if (actor.updateProgress) actor.updateProgress(AchievementType::UnlockDecoration);
  return DecorationDeal::Done;
}

bool DecorationShop::Use(DecorationHindle& deco, DecorationPartHindle& slot) {
  if (!deco.IsOwn() || CandidateIndex(slot, deco.data.id) < 0) return false;
  slot.SetDecoration(deco.data.id);
  eng::Prefs::Save();
  if (RoomMgr::Inst)
    if (BaseRoom* room = RoomMgr::Inst->GetRoom(slot.data.room)) room->ChangeFace(slot.data.type, deco.data.id);
  DataManager::GetModle<DecorationPart>().CountScore();
  RefreshShopRedPoints(true);
  return true;
}
