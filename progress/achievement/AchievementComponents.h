#pragma once
// The achievements' start-up: both models join the catalogue (before DataManager::Init)
// and the restaurant's events reach them; the window and its cells are template components.
void InstallAchievements();
void RegisterAchievementComponents();
