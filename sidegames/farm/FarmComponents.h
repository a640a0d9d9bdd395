#pragma once
// The farm's part of start-up.
// Registers the plots, the seed chooser and the farm windows with the template registry.
void RegisterFarmComponents();
// Lets the backyard run its farm (plots, chooser, thief, seed vendor, overlay window) and
// makes the crop catalogue part of the models.
void InstallFarmHooks();
