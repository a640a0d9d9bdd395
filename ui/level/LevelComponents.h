#pragma once
// The restaurant window's part of start-up.
// Registers PanelRestaurant and LevelCondition with the template registry.
void RegisterLevelComponents();
