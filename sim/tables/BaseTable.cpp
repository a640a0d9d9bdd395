#include "sim/tables/BaseTable.h"

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "sim/guests/Guest.h"
#include "sim/guests/Mover.h"

bool BaseTable::Show(const std::string& id) {
  const DecorationHindle* deco = DataManager::GetModle<Decoration>().GetDecoration(id);
  if (!deco) return false;
  OnShow(deco->data.icon);
  return true;
}

void BaseTable::OnChange(const std::string& id) {
  if (!Show(id)) return;
  LockState(!SlotUnlocked());
}

void BaseTable::Sit(Guest* /*role*/, int /*index*/) {}
void BaseTable::OnShow(const std::string& /*icon*/) {}

std::string BaseTable::StoolStem(const std::string& icon) {
  std::string stem = icon;
  if (auto at = stem.find("table"); at != std::string::npos) stem.replace(at, 5, "stool");
  return stem;
}

void BaseTable::SeatAt(Guest* role, int index) {
  if (!role || index < 0 || index >= static_cast<int>(sitPos.size()) || !sitPos[index]) return;
  eng::Node* seat = sitPos[index];
  eng::Node* figure = role->GetNode();
  // Taken over where it stands, upright, then it slides into the seat: no jump. (Its world
  // turn is not kept: a walker facing left is mirrored, which would come out upside down.)
  const eng::Vec3 at = figure->WorldPosition();
  figure->SetParent(seat, false);
  figure->SetLocalScale(1.0f);
  figure->SetLocalRotation(0.0f);
  figure->SetWorldPosition(at);
  role->GlideToSeat(seat);
  // Seated, the figure draws with its table: behind it on a back seat, before it in front.
  if (role->mover) role->mover->SetSorted(false);
  role->SetState(Guest::State::Sit, seat->Name());
}
