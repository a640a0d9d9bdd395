#pragma once
// The money tree's and the gold beans' part of start-up.
// Registers both windows with the template registry.
void RegisterMoneyTreeComponents();
// A gold-bean plot opens the bean window on its beans instead of paying them at once.
void InstallMoneyTreeHooks();
