#pragma once
// The hair-plucking game's part of start-up.
// Registers PanelPluck and PluckHair with the template registry.
void RegisterPluckComponents();
// Lets the window end the chef figure on the home screen when it closes.
void InstallPluckHooks();
