#pragma once
// The home screen's part of start-up.
// Registers PanelHome, RestaurantLevel and GainItem with the template registry.
void RegisterHomeComponents();
// Lets the controller open the home screen and refresh its gift button, and the kitchen
// hand it the chef figure.
void InstallHomeHooks();
