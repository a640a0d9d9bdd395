#pragma once
// The tutorial's part of start-up.
// Registers PanelGuide and the "Guide" sorting layer with the template registry.
void RegisterGuideComponents();
// Loads the guide table with the catalogues and answers the controller, the actors, the
// home screen and the dish catalogue about the tutorial; a brand-new profile starts the
// main chain when the launch bar ends.
void InstallGuide();
