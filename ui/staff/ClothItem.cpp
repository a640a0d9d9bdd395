/*
 * Shows one outfit and passes a tap on it to the open PanelStaffCloth, which does the selecting
 * and storing.
 */
#include "ui/staff/ClothItem.h"

#include "data/models/ClothHindle.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "ui/staff/PanelStaffCloth.h"

void ClothItem::Awake() {
  if (auto* button = GetComponent<eng::Button>()) button->onClick.Add([this] { OnClick(); });
}

void ClothItem::OnInit(ClothHindle* cloth) {
  data = cloth;
  // With a null outfit the old picture stays, but `data` is already null, so OnClick ignores taps.
  if (!cloth) return;
  if (lockObj) lockObj->SetActive(!cloth->IsOwn());
  if (icon) icon->SetSprite(cloth->data.icon);
  if (bonus) bonus->SetText("+" + std::to_string(cloth->data.service));
}

void ClothItem::OnClick() {
  // A locked outfit can be seen but not chosen.
  if (!data || !data->IsOwn()) return;
  if (auto* window = UIManager::GetUI<PanelStaffCloth>()) window->OnSelectCloth(this);
}
