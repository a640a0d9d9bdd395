#pragma once
// The settings and quota windows' part of start-up: registers PanelSetting and PanelQuota
// with the template registry.
void RegisterSettingsComponents();
