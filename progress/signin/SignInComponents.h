#pragma once
// The daily sign-in's part of start-up.
// The sign-in rows join the catalogue (before DataManager::Init); the controller's strip
// reads its weeks from them and the home screen previews tomorrow's reward.
void InstallSignIn();
// The sign-in window and its cells as template components.
void RegisterSignInComponents();
