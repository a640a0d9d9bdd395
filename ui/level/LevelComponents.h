#pragma once
// The restaurant window's part of start-up.
// Registers PanelRestaurant and LevelCondition with the template registry.
void RegisterLevelComponents();
// Lets the staff and decoration screens raise the level and task dots after a purchase.
void InstallLevelHooks();
