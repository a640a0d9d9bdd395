/*
 * Draws one cell of the staff list and opens the detail window when tapped. OnShow binds a member
 * and sets what stays fixed, then calls ShowUpdate for what changes with the level; the detail
 * window calls ShowUpdate again after a purchase.
 */
#include "ui/staff/StaffItem.h"

#include "data/format/DataTool.h"
#include "data/models/StaffHindle.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"
#include "ui/staff/PanelStaffDescribe.h"
#include "ui/staff/StaffLook.h"
#include "ui/staff/StaffShop.h"

void StaffItem::Awake() {
  if (auto* button = GetComponent<eng::Button>()) button->onClick.Add([this] { Btn_Click(); });
}

void StaffItem::OnShow(StaffHindle* staff, const std::string& targetId) {
  data = staff;
  if (!staff) return;
  // Set both ways, because a reused cell may still carry the outline from its last member.
  if (outLine) outLine->SetActive(staff->data.id == targetId);
  if (icon) icon->SetSprite(staff->data.icon);
  if (nameText) nameText->SetText(staff->data.name);
  if (dutyText) dutyText->SetText(staff->data.duty);
  ShowUpdate();
}

void StaffItem::ShowUpdate() {
  if (!data) return;
  const bool hired = data->IsUnlock();
  const int tier = StaffShop::Tier(data->Level());
  const int role = data->data.typeIcon;
  if (hired && levelText) levelText->SetText("LV." + std::to_string(data->Level() + 1));
  // A member not yet hired shows the score from the table row.
  if (scoreText) scoreText->SetText(std::to_string(hired ? data->Score() : data->data.score));
  if (border) border->SetSprite(StaffLook::Border(tier));
  if (bg) bg->SetSprite("staff_Bg" + std::to_string(role));
  if (typeIcon) {
    typeIcon->SetSprite(StaffLook::RoleIcon(role, tier));
    typeIcon->SetNativeSize();
  }
  if (levelObj) levelObj->SetActive(hired);
  if (levelText) levelText->GetNode()->SetActive(hired);
  if (lockObj) lockObj->SetActive(!hired);
  if (recruit) recruit->SetActive(!hired);
  // The way and the top-level mark share one place and never show together, since WayOf returns a
  // hidden way at the top level.
  const StaffLook::Way w = StaffLook::WayOf(*data);
  if (way) way->SetActive(w.shown);
  if (maxObj) maxObj->SetActive(hired && data->IsMaxLevel());
  if (w.shown) {
    if (wayIcon) wayIcon->SetSprite(w.icon);
    if (wayText) {
      wayText->SetText(w.text);
      wayText->SetColor(w.color);
    }
  }
}

void StaffItem::Btn_Click() {
  PlaySound::Play(0, "button", false, 1);
  // Passes the cell and not just the member, so that the window can redraw this cell later.
  if (auto* detail = UIManager::OpenUIWindow<PanelStaffDescribe>()) detail->ShowStaff(this);
}
