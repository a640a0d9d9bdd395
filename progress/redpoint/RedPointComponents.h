#pragma once
// The red dots' part of start-up.
// Registers RedPointMgr with the template registry.
void RegisterRedPointComponents();
// Lets the controller refresh the gift dots once a second.
void InstallRedPointHooks();
