#pragma once
// The gift packs' part of start-up.
// Registers the mall, its cells and the privilege window with the template registry.
void RegisterPackComponents();
// The pack catalogue, and the calls into it: the controller's daily reset, its time-away
// shift of the timed gifts and its midnight refresh of the mall, the Currency red dots and
// the home screen's quota button.
void InstallPackHooks();
