#pragma once
// Registers the game scene's own components (controller, rooms, walk grids) with the
// template registry; call once at start-up, after the engine's registrations.
void RegisterGameSceneComponents();
