#pragma once
// The online gift's part of start-up.
// The gift chain joins the catalogue (before DataManager::Init); the controller's daily
// reset starts it over and its start-up holds the countdown still for the time away; the
// home screen's gift button counts down to it.
void InstallOnlineAward();
// The gift window and its reel as template components.
void RegisterOnlineComponents();
