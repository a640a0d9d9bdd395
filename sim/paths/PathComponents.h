#pragma once
// Registers PathPoint, PathHouseMgr and PathOutMgr with the template registry.
void RegisterPathComponents();
