/*
 * Shows one crop's seed in the chooser and passes a valid tap on to the farm. The farm does the
 * sowing and spending, then calls Refresh here to redraw the count.
 */
#include "sidegames/farm/CropItem.h"

#include <string>

#include "data/models/DataManager.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "framework/tips/Tips.h"
#include "sidegames/farm/Crop.h"
#include "sidegames/farm/Farm.h"

void CropItem::Awake() {
  // OnInit also calls Awake, so the flag keeps a tap from being handled twice.
  if (bound_) return;
  bound_ = true;
  if (eng::Node* n = GetNode()->FindChild("Icon")) icon = n->GetComponent<eng::Image>();
  if (eng::Node* n = GetNode()->FindChild("Count")) {
    countObj_ = n;
    count = n->GetComponent<eng::Text>();
    if (!count)
      if (eng::Node* num = n->FindDeep("Num")) count = num->GetComponent<eng::Text>();
  }
  if (auto* b = GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Click(); });
}

void CropItem::OnInit(int i, Farm* farm) {
  Awake();
  index = i;
  farm_ = farm;
  // Without the crop catalogue, or past its last row, crop stays null and the item is hidden.
  crop = DataManager::HasModle<Crop>() ? DataManager::GetModle<Crop>().Find(i) : nullptr;
  GetNode()->SetActive(crop != nullptr);
  Refresh();
}

void CropItem::Refresh() {
  if (!crop) return;
  const bool unlocked = crop->IsUnlock();
  if (count) {
    count->SetText(std::to_string(crop->SeedNum()));
  }
  if (countObj_) countObj_->SetActive(unlocked);
  if (icon) icon->SetSprite("crop_" + std::to_string(index) + (unlocked ? "_seed" : "_seedLock"));
}

void CropItem::Btn_Click() {
  // A locked seed ignores the tap silently; the hint below is for unlocked seeds that have run
  // out.
  if (!crop || !farm_ || !crop->IsUnlock()) return;
  if (crop->SeedNum() <= 0) {  // says where seeds come from instead of doing nothing
    Tips::ShowTips(LanguageManager::GetText("ui_seed_none"));
    return;
  }
  farm_->OnSeedType(this);
}
