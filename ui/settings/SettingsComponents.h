#pragma once
// The settings and quota windows' part of start-up: registers PanelSetting and PanelQuota
// with the template registry.
void RegisterSettingsComponents();
// Connects the quota window to the gift packs (pack 15 through PayAward::OnPay).
void InstallSettingsHooks();
