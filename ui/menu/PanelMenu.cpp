/*
 * Shows the dishes of one DishSystem in a scrolling list that borrows its rows from a pool. OnInit
 * hands the list its three callbacks; ShowDishes then fills the dishes vector and refills the
 * list, which uses GetObject to obtain a cell, ProvideData to fill it and ReturnObject to give it
 * back. OnOpen and OnClose pair the banner ad and the tab listeners.
 */
#include "ui/menu/PanelMenu.h"

#include "data/models/DataManager.h"
#include "data/models/Dish.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "sim/controller/ScriptMain.h"
#include "ui/menu/DishItem.h"
#include "ui/menu/MenuToggle.h"

void PanelMenu::OnInit() {
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
  if (eng::LoopScrollRect* list = loopScroll.Get()) {
    list->getObject = [this](int index) { return GetObject(index); };
    list->returnObject = [this](eng::Node* cell) { ReturnObject(cell); };
    list->provideData = [this](eng::Node* cell, int index) { ProvideData(cell, index); };
  }
}

void PanelMenu::OnOpen() {
  UIWindowBase::OnOpen();
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->ShowBannerAd(false);
  ShowDishes(DishSystem::All);
  if (eng::Node* bar = toggleRect.Get()) bar->SetAnchoredPosition({0, 0});
  // The tabs are set without notifying and before their listeners are added, so opening the menu
  // does not count as a tab change; ShowDishes has already run above.
  for (size_t i = 0; i < toggles.size(); ++i)
    if (MenuToggle* tab = toggles[i].Get(); tab && tab->toggle) tab->toggle->SetIsOnWithoutNotify(i == kOpenTab);
  for (const eng::Weak<MenuToggle>& tab : toggles)
    if (MenuToggle* t = tab.Get()) t->AddListener();
  // The list scrolls only once the guide is complete; without a ScriptMain there is no guide to
  // wait for.
  if (eng::LoopScrollRect* list = loopScroll.Get())
    list->vertical = !ScriptMain::Inst || ScriptMain::Inst->IsGuideComplete();
}

void PanelMenu::OnClose() {
  if (MobileAdManager* ads = MobileAdManager::Instance) ads->HideBannerAd(false);
  for (const eng::Weak<MenuToggle>& tab : toggles)
    if (MenuToggle* t = tab.Get()) t->RemoveListener();
}

void PanelMenu::ShowDishes(DishSystem system) {
  shown_ = system;
  // Without the Dish model the list is emptied, not left with the earlier rows.
  dishes = DataManager::HasModle<Dish>() ? DataManager::GetModle<Dish>().GetDishByDishSystem(system)
                                         : std::vector<DishHindle*>{};
  if (eng::LoopScrollRect* list = loopScroll.Get()) {
    list->totalCount = static_cast<int>(dishes.size());
    list->RefillCells(0);
  }
}

eng::Node* PanelMenu::GetObject(int /*index*/) {
  return PoolManager::CreateObjectByPool(kCellName, content.Get(), true);
}

void PanelMenu::ReturnObject(eng::Node* cell) { PoolManager::DestoryByRecycle(cell, true); }

void PanelMenu::ProvideData(eng::Node* cell, int index) {
  // An index outside dishes leaves the cell with what it last showed.
  if (index < 0 || index >= static_cast<int>(dishes.size())) return;
  if (DishItem* item = cell->GetComponent<DishItem>()) item->OnShow(dishes[static_cast<size_t>(index)]);
}
