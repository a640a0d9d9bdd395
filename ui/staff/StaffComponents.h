#pragma once
// The staff screens' part of start-up: registers PanelStaff, StaffItem, PanelStaffDescribe,
// PanelStaffCloth, ClothItem and HoldRepeat with the template registry.
void RegisterStaffComponents();
// A task's or achievement's "Go" opens the staff list at one member.
void InstallStaffHooks();
