/*
 * Lets the player choose between a staff member's default and second outfit, with a live preview.
 * OnShow fills the two items and selects the one worn. SelectCloth changes only the mark and the
 * preview, while OnSelectCloth, called by a tapped ClothItem, also stores the choice and updates
 * the rest of the game.
 */
#include "ui/staff/PanelStaffCloth.h"

#include "data/models/Cloth.h"
#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "engine/store/Prefs.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "sim/staff/BaseStaff.h"
#include "sim/staff/StaffMgr.h"
#include "ui/staff/ClothItem.h"
#include "ui/staff/PanelStaff.h"
#include "ui/staff/PanelStaffDescribe.h"

void PanelStaffCloth::OnInit() {
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
  // Remembers the mark's place from the template, since SelectCloth moves it from item to item and
  // puts it back at this offset.
  if (gou) gouAt_ = gou->AnchoredPosition();
}

void PanelStaffCloth::OnShow(StaffHindle* member) {
  staff = member;
  if (!member || items.size() < 2) return;
  Cloth& cloths = DataManager::GetModle<Cloth>();
  const std::string& second = member->data.cloth;
  items[0]->OnInit(cloths.data.Find(member->data.defaultCloth));
  // A member without a second outfit, or with one the Cloth model lacks, shows only the first
  // item.
  items[1]->GetNode()->SetActive(!second.empty() && cloths.data.Find(second));
  if (!second.empty()) items[1]->OnInit(cloths.data.Find(second));
  SelectCloth(member->ClothId() == member->data.defaultCloth || second.empty() ? items[0] : items[1]);
}

void PanelStaffCloth::SelectCloth(ClothItem* item) {
  if (!item) return;
  if (gou) {
    gou->SetParent(item->GetNode(), false);
    gou->SetAnchoredPosition(gouAt_);
    gou->SetActive(true);
  }
  if (staffObj) staffObj->Destroy();
  // Reset at once, so that no pointer to the destroyed preview remains when nothing new is
  // spawned.
  staffObj = nullptr;
  if (staffParent && item->data) {
    staffObj = BaseStaff::SpawnCloth(staffParent, item->data->data.id);
    if (staffObj) staffObj->SetAnchoredPosition({0, 0});
  }
}

void PanelStaffCloth::OnSelectCloth(ClothItem* item) {
  if (!staff || !item || !item->data) return;
  PlaySound::Play(0, "button", false, 1);
  SelectCloth(item);
  // The choice is set before the score is counted and the other windows refresh, as those steps
  // follow from the outfit now worn.
  staff->SetClothId(item->data->data.id);
  eng::Prefs::Save();
  if (StaffMgr::Inst) StaffMgr::Inst->OnStaffChangeCloth(staff->data.id, item->data->data.id);
  // The outfit's service bonus counts at once.
  DataManager::GetModle<Staff>().CountScore();
  if (auto* detail = UIManager::GetUI<PanelStaffDescribe>()) detail->ShowUpdate(true);
  if (auto* list = UIManager::GetUI<PanelStaff>()) list->RefreshItem(staff);
}
