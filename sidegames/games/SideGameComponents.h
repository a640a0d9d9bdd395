#pragma once
// The side games' part of start-up.
// Registers the balloon darts' and the maze's scenes, windows and pieces with the template
// registry.
void RegisterSideGameComponents();
// Opens them from the door front's balloon and maze and from the home screen's "Rope".
void InstallSideGameHooks();
