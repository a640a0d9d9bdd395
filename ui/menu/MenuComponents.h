#pragma once
// The dish screens' part of start-up.
// Registers PanelMenu, PanelDish, PanelShop, PanelDishInfo, PanelDishUnlock, PanelDishLock and
// their rows
// (DishItem, MenuToggle, ShopItem) with the template registry.
void RegisterMenuComponents();
// Lets a table whose guests ordered a dish not owned open the dish-unlock window.
void InstallMenuHooks();
